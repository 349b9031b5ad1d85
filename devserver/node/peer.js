// The local backend's socket.io peer: the "/chat" namespace the game connects to.
// Options: --port N (0 picks a free one), --backend URL, --ping-interval MS, --ping-timeout MS, --test-hooks.
// Prints "socket on http://127.0.0.1:PORT/chat" once it listens.
// With --backend, a link is its player's only when the session token of its auth payload ({"uuid", "token"}) is
// one of that player's, as the backend's identity route says; chat from a link without a player is dropped, and
// every record relayed carries the sender's uuid and nickname from that identity, never from the payload.
// Without --backend (the client's own tests) a link takes the uuid its "userinfo" names.
// The backend that starts the peer hands it a secret in SOCKET_PEER_SECRET (never logged). The peer then stores
// every chat record it relays through the backend's chat route with that secret, answers GET /internal/links (the
// uuids of the linked players) only to a request carrying it, and asks it of the control hooks too.
// A chat record is relayed only as the game sends it: "chat", "toUUID" and "rank" texts within their bounds and
// "profile" an integer; any other is dropped, and so is a message whose handler fails, never the peer.
// With --test-hooks it also answers on the same port (test use only):
//   POST /control/push     {"event", "payload" (raw JSON text or absent), "to" (a socket id) or "uuid" (that
//                          player's links), neither for all}
//   POST /control/freeze   {"uuid" or absent}: silences that player's live links (or every one) without closing
//                          them: nothing is sent or read any more
//   POST /control/drop     the server leaves every link (a namespace disconnect)
//   POST /control/restart  {"downMs"}: closes the server and listens again on the same port after downMs
//   GET  /control/events   the latest events received: [{"id", "event", "args"}], each join as "connect" with
//                          the uuid of its auth payload and whether it carried a token
//   GET  /control/sockets  the ids of the live links
'use strict';

const crypto = require('crypto');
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
const backend = option('--backend', '');
const secret = process.env.SOCKET_PEER_SECRET || '';
const SecretHeader = 'x-peer-secret';

// Longest texts of a chat record and of a link's own identity, well above what the game sends.
const Bounds = { chat: 1000, toUUID: 64, rank: 16, uuid: 64, nickname: 64 };
// A message longer than this closes its link: a chat record of the game's is a few kilobytes at most.
const MaxMessageBytes = 64 * 1024;
// The test hooks' event record keeps only the latest events, within both bounds.
const MaxReceived = 1000;
const MaxReceivedBytes = 16 * 1024 * 1024;
// Records on their way to the backend's chat route; past this many, a new one is only missing there.
const MaxStoring = 1000;

const received = [];
let receivedBytes = 0;
let port = wantedPort;
let httpServer = null;
let io = null;
let announced = false;

// Runs a handler so that its failure, thrown or rejected, drops what it was handling and nothing more.
function guarded(what, handler) {
  return (...args) => {
    try {
      const result = handler(...args);
      if (result && typeof result.catch === 'function') result.catch((error) => dropped(what, error));
    } catch (error) {
      dropped(what, error);
    }
  };
}

function dropped(what, error) {
  console.error(`socket peer: dropped ${what}: ${error && error.message ? error.message : error}`);
}

// Notes an event for the test hooks: the latest ones, within their count and bytes.
function note(entry) {
  const bytes = JSON.stringify(entry).length;
  if (bytes > MaxReceivedBytes) return;
  received.push({ entry, bytes });
  receivedBytes += bytes;
  while (received.length > MaxReceived || receivedBytes > MaxReceivedBytes) receivedBytes -= received.shift().bytes;
}

function readBody(request) {
  return new Promise((resolve) => {
    let body = '';
    request.on('data', (chunk) => {
      body += chunk;
      if (body.length > 1e6) {
        request.destroy();
        resolve(null);
      }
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

// Digests of equal length, so the comparison takes the same time wherever the texts differ.
function carriesSecret(request) {
  const given = String(request.headers[SecretHeader] || '');
  const digest = (text) => crypto.createHash('sha256').update(text).digest();
  return crypto.timingSafeEqual(digest(given), digest(secret)) && given.length > 0;
}

function linksOf(chat, uuid) {
  return [...chat.sockets.values()].filter((socket) => socket.data.identity && socket.data.identity.uuid === uuid);
}

async function control(request, response) {
  const path = request.url.split('?')[0];
  const chat = io.of('/chat');
  if (secret && !carriesSecret(request)) return reply(response, 401, { error: 'not the backend' });
  if (request.method === 'GET' && path === '/control/events')
    return reply(response, 200, received.map((each) => each.entry));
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
    let targets = [chat];
    if (typeof body.to === 'string') targets = chat.sockets.has(body.to) ? [chat.sockets.get(body.to)] : [];
    else if (typeof body.uuid === 'string') targets = linksOf(chat, body.uuid);
    if (targets.length === 0) return reply(response, 404, { error: 'no such link' });
    for (const target of targets) target.emit(body.event, ...args);
    return reply(response, 200, { result: 'sent', links: targets[0] === chat ? chat.sockets.size : targets.length });
  }
  if (path === '/control/freeze') {
    const frozen = typeof body.uuid === 'string' ? linksOf(chat, body.uuid) : [...chat.sockets.values()];
    if (frozen.length === 0) return reply(response, 404, { error: 'no such link' });
    for (const socket of frozen) {
      const link = socket.conn;
      link.sendPacket = () => {};
      link.transport.removeAllListeners('packet');
      link.setPingTimeout = () => {};
      clearTimeout(link.pingTimeoutTimer);
      clearTimeout(link.pingIntervalTimer);
    }
    return reply(response, 200, { result: 'frozen', links: frozen.length });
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

// The player whose session token the link carries, from the backend; null when it names none.
async function verify(auth) {
  if (!auth || typeof auth.uuid !== 'string' || typeof auth.token !== 'string') return null;
  try {
    const response = await fetch(`${backend}/internal/socket/identity`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'X-Session-Token': auth.token },
      body: new URLSearchParams({ uuid: auth.uuid }).toString(),
    });
    if (response.status !== 200) return null;
    const reply = await response.json();
    return typeof reply.uuid === 'string' && typeof reply.nickname === 'string'
      ? { uuid: reply.uuid, nickname: reply.nickname }
      : null;
  } catch (error) {
    return null;
  }
}

// A chat payload is an object or a JSON string holding one.
function readRecord(payload) {
  if (typeof payload === 'string') {
    try {
      payload = JSON.parse(payload);
    } catch (error) {
      return null;
    }
  }
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : null;
}

function boundedText(value, bound) {
  return typeof value === 'string' && value.length <= bound;
}

// The record's own fields as the game sends them, or null: a text of each bound and an int profile.
function chatFields(record) {
  if (!record) return null;
  const { chat, toUUID, rank, profile } = record;
  if (!boundedText(chat, Bounds.chat) || !boundedText(toUUID, Bounds.toUUID) || !boundedText(rank, Bounds.rank))
    return null;
  if (!Number.isInteger(profile) || Math.abs(profile) > 0x7fffffff) return null;
  return { chat, toUUID, rank, profile };
}

// The backend keeps each relayed record for the chat histories, one call after the other so they keep the order
// they were said in; a record it refuses, or one past the bound of those waiting, is only missing there.
const storingQueue = [];
let storingBusy = false;
function store(event, record) {
  if (!backend || !secret || storingQueue.length >= MaxStoring) return;
  storingQueue.push(new URLSearchParams({ event, ...record, profile: String(record.profile) }).toString());
  if (!storingBusy) storeNext();
}

function storeNext() {
  const body = storingQueue.shift();
  storingBusy = body !== undefined;
  if (!storingBusy) return;
  fetch(`${backend}/internal/socket/chat`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'X-Peer-Secret': secret },
    body,
  })
    .then((response) => response.arrayBuffer())
    .catch(() => {})
    .finally(storeNext);
}

function relay(chat, socket, event, payload) {
  const identity = socket.data.identity;
  const fields = chatFields(readRecord(payload));
  if (!identity || !fields) return;
  const stamped = {
    chat: fields.chat,
    nick: identity.nickname,
    fromUUID: identity.uuid,
    toUUID: fields.toUUID,
    profile: fields.profile,
    rank: fields.rank,
  };
  if (event !== 'privatechat') {
    chat.emit(event, stamped);
    store(event, stamped);
    return;
  }
  // A private record to nobody reaches only its sender and is not kept.
  if (stamped.toUUID) store(event, stamped);
  for (const other of chat.sockets.values()) {
    const uuid = other.data.identity && other.data.identity.uuid;
    if (uuid === stamped.toUUID || uuid === identity.uuid) other.emit(event, stamped);
  }
}

function attach(server) {
  io = new Server(server, {
    transports: ['websocket'],
    pingInterval,
    pingTimeout,
    serveClient: false,
    maxHttpBufferSize: MaxMessageBytes,
  });
  const chat = io.of('/chat');
  // The player is known before the join is answered, so nothing a link sends comes before it.
  chat.use(async (socket, next) => {
    try {
      socket.data.identity = backend ? await verify(socket.handshake.auth) : null;
    } catch (error) {
      socket.data.identity = null;
    }
    next();
  });
  chat.on(
    'connection',
    guarded('a join', (socket) => {
      if (testHooks) {
        // The token itself stays out of the record.
        const auth = socket.handshake.auth || {};
        note({ id: socket.id, event: 'connect', args: [{ uuid: auth.uuid, token: Boolean(auth.token) }] });
        socket.onAny(guarded('an event record', (event, ...args) => note({ id: socket.id, event, args })));
      }
      socket.on(
        'userinfo',
        guarded('a userinfo', (payload) => {
          const info = readRecord(payload);
          if (!info || !boundedText(info.uuid, Bounds.uuid)) return undefined;
          if (!backend) {
            const nickname = boundedText(info.nickname, Bounds.nickname) ? info.nickname : '';
            socket.data.identity = { uuid: info.uuid, nickname };
            return undefined;
          }
          // A nickname may have changed since the join: the backend says which, never the link.
          return verify(socket.handshake.auth).then((identity) => {
            if (identity) socket.data.identity = identity;
          });
        }),
      );
      for (const event of ['publicchat', 'privatechat', 'publicbrag'])
        socket.on(event, guarded(`a ${event}`, (payload) => relay(chat, socket, event, payload)));
      socket.emit('requestInfo');
    }),
  );
}

function listen() {
  httpServer = http.createServer(guarded('a control call', (request, response) => {
    if (testHooks && request.url.startsWith('/control/')) {
      return control(request, response).catch((error) => {
        if (!response.headersSent) reply(response, 500, { error: 'the hook failed' });
        throw error;
      });
    }
    if (secret && request.method === 'GET' && request.url.split('?')[0] === '/internal/links') {
      if (!carriesSecret(request)) return reply(response, 401, { error: 'not the backend' });
      const chat = io.of('/chat');
      const linked = new Set();
      for (const socket of chat.sockets.values()) if (socket.data.identity) linked.add(socket.data.identity.uuid);
      return reply(response, 200, [...linked]);
    }
    // The socket.io engine answers its own path; nothing else lives here.
    if (!request.url.startsWith('/socket.io/')) reply(response, 404, { error: 'unknown' });
    return undefined;
  }));
  attach(httpServer);
  httpServer.listen(port, '127.0.0.1', () => {
    port = httpServer.address().port;
    if (!announced) console.log(`socket on http://127.0.0.1:${port}/chat`);
    announced = true;
  });
}

listen();
process.on('SIGTERM', () => process.exit(0));
