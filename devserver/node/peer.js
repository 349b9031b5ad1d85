// The local backend's socket.io peer: the "/chat" namespace the game connects to.
// Options: --port N (0 picks a free one), --ping-interval MS, --ping-timeout MS, --test-hooks.
// Prints "socket on http://127.0.0.1:PORT/chat" once it listens.
// With --test-hooks it also answers on the same port (test use only):
//   POST /control/push     {"event", "payload" (raw JSON text or absent), "to" (a socket id, or absent for all)}
//   POST /control/freeze   silences every live link without closing it: nothing is sent or read any more
//   POST /control/drop     the server leaves every link (a namespace disconnect)
//   POST /control/restart  {"downMs"}: closes the server and listens again on the same port after downMs
//   GET  /control/events   the events received so far: [{"id", "event", "args"}], each join as "connect" with
//                          its auth payload
//   GET  /control/sockets  the ids of the live links
'use strict';

const http = require('http');
const { Server } = require('socket.io');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const wantedPort = Number(option('--port', '0'));
const pingInterval = Number(option('--ping-interval', '25000'));
const pingTimeout = Number(option('--ping-timeout', '20000'));
const testHooks = process.argv.includes('--test-hooks');

const received = [];
let port = wantedPort;
let httpServer = null;
let io = null;
let announced = false;

function readBody(request) {
  return new Promise((resolve) => {
    let body = '';
    request.on('data', (chunk) => {
      body += chunk;
      if (body.length > 1e6) request.destroy();
    });
    request.on('end', () => {
      try {
        resolve(body ? JSON.parse(body) : {});
      } catch (error) {
        resolve(null);
      }
    });
  });
}

function reply(response, code, value) {
  response.writeHead(code, { 'Content-Type': 'application/json' });
  response.end(JSON.stringify(value));
}

async function control(request, response) {
  const path = request.url.split('?')[0];
  const chat = io.of('/chat');
  if (request.method === 'GET' && path === '/control/events') return reply(response, 200, received);
  if (request.method === 'GET' && path === '/control/sockets') return reply(response, 200, [...chat.sockets.keys()]);
  if (request.method !== 'POST') return reply(response, 404, { error: 'unknown' });
  const body = await readBody(request);
  if (body === null) return reply(response, 400, { error: 'not JSON' });
  if (path === '/control/push') {
    if (typeof body.event !== 'string') return reply(response, 400, { error: 'no event' });
    let args = [];
    if (typeof body.payload === 'string') {
      try {
        args = [JSON.parse(body.payload)];
      } catch (error) {
        return reply(response, 400, { error: 'payload is not JSON' });
      }
    }
    const target = typeof body.to === 'string' ? chat.sockets.get(body.to) : chat;
    if (!target) return reply(response, 404, { error: 'no such socket' });
    target.emit(body.event, ...args);
    return reply(response, 200, { result: 'sent' });
  }
  if (path === '/control/freeze') {
    for (const socket of chat.sockets.values()) {
      const link = socket.conn;
      link.sendPacket = () => {};
      link.transport.removeAllListeners('packet');
      link.setPingTimeout = () => {};
      clearTimeout(link.pingTimeoutTimer);
      clearTimeout(link.pingIntervalTimer);
    }
    return reply(response, 200, { result: 'frozen' });
  }
  if (path === '/control/drop') {
    chat.disconnectSockets(true);
    return reply(response, 200, { result: 'dropped' });
  }
  if (path === '/control/restart') {
    const downMs = Number(body.downMs || 0);
    reply(response, 200, { result: 'restarting' });
    setTimeout(() => {
      io.close(() => setTimeout(listen, downMs));
    }, 10);
    return undefined;
  }
  return reply(response, 404, { error: 'unknown' });
}

function attach(server) {
  io = new Server(server, { transports: ['websocket'], pingInterval, pingTimeout, serveClient: false });
  io.of('/chat').on('connection', (socket) => {
    if (testHooks) received.push({ id: socket.id, event: 'connect', args: [socket.handshake.auth] });
    socket.onAny((event, ...args) => received.push({ id: socket.id, event, args }));
    socket.emit('requestInfo');
  });
}

function listen() {
  httpServer = http.createServer((request, response) => {
    if (testHooks && request.url.startsWith('/control/')) {
      control(request, response);
      return;
    }
    // The socket.io engine answers its own path; nothing else lives here.
    if (!request.url.startsWith('/socket.io/')) reply(response, 404, { error: 'unknown' });
  });
  attach(httpServer);
  httpServer.listen(port, '127.0.0.1', () => {
    port = httpServer.address().port;
    if (!announced) console.log(`socket on http://127.0.0.1:${port}/chat`);
    announced = true;
  });
}

listen();
process.on('SIGTERM', () => process.exit(0));
