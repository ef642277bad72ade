package gameserver;

import com.smartfoxserver.v2.entities.data.SFSObject;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.Set;

import sfs2x.client.SmartFox;
import sfs2x.client.entities.Room;
import sfs2x.client.entities.User;

/**
 * The game server of the desktop runs: it lives in this JVM and does what a test or a
 * scenario file tells it. It accepts or refuses connections, answers a login (and then
 * joins the user to a room), answers extension requests by command name at once, later
 * or never, pushes responses at given times and drops the connection when told to. It
 * records every request it gets.
 *
 * Time is its own clock, moved by advance() (the activity's frame does it), and events
 * are delivered only there, on the caller's thread: never from inside a request, as a
 * real client never answers within the call that sends. An event due "at once" arrives
 * at the next advance, even one of zero seconds.
 */
public final class ScriptedGameServer {
    /** One request as it arrived. */
    public static final class Request {
        public final String kind;
        public final String name;
        public final SFSObject params;
        public final String text;

        Request(String kind, String name, SFSObject params, String text) {
            this.kind = kind;
            this.name = name;
            this.params = params;
            this.text = text;
        }
    }

    private static final class Answer {
        final String command;
        final SFSObject params;
        final double delay;

        Answer(String command, SFSObject params, double delay) {
            this.command = command;
            this.params = params;
            this.delay = delay;
        }
    }

    private static final class Event implements Comparable<Event> {
        final double time;
        final long sequence;
        final Runnable action;

        Event(double time, long sequence, Runnable action) {
            this.time = time;
            this.sequence = sequence;
            this.action = action;
        }

        @Override
        public int compareTo(Event other) {
            if (time != other.time) {
                return Double.compare(time, other.time);
            }
            return Long.compare(sequence, other.sequence);
        }
    }

    private static double now;
    private static long nextSequence;
    private static final PriorityQueue<Event> events = new PriorityQueue<>();
    private static final List<Request> requests = new ArrayList<>();
    private static SmartFox current;

    private static boolean acceptConnections = true;
    private static final Set<String> refusedHosts = new HashSet<>();

    private static int loginUserId = 1;
    private static SFSObject loginData = new SFSObject();
    private static Integer loginErrorCode;
    private static String loginErrorMessage;
    private static final List<Answer> afterLogin = new ArrayList<>();
    private static Room loginRoom;

    private static final Map<String, List<Answer>> answers = new HashMap<>();
    // Keyed by the extension and the "cmd" parameter: one extension carries many commands.
    private static final Map<String, List<Answer>> commandAnswers = new HashMap<>();

    private ScriptedGameServer() {
    }

    /** Back to the first state: time 0, no rules, no records, no client. */
    public static synchronized void reset() {
        now = 0.0;
        nextSequence = 0;
        events.clear();
        requests.clear();
        current = null;
        acceptConnections = true;
        refusedHosts.clear();
        loginUserId = 1;
        loginData = new SFSObject();
        loginErrorCode = null;
        loginErrorMessage = null;
        afterLogin.clear();
        loginRoom = null;
        answers.clear();
        commandAnswers.clear();
    }

    // The script.

    public static synchronized void setAcceptConnections(boolean accept) {
        acceptConnections = accept;
    }

    public static synchronized void refuseHost(String host) {
        refusedHosts.add(host);
    }

    /** A login succeeds as the user with this id, the login event carrying `data`. */
    public static synchronized void answerLogin(int userId, SFSObject data) {
        loginUserId = userId;
        loginData = data != null ? data : new SFSObject();
        loginErrorCode = null;
        loginErrorMessage = null;
    }

    public static synchronized void refuseLogin(int code, String message) {
        loginErrorCode = code;
        loginErrorMessage = message;
    }

    /** An extension response sent right after a successful login, in the order added. */
    public static synchronized void pushAfterLogin(String command, SFSObject params) {
        afterLogin.add(new Answer(command, params, 0.0));
    }

    /** After a successful login (and its pushes) the user joins this room. */
    public static synchronized void joinRoomAfterLogin(int id, String name, boolean isGame) {
        loginRoom = new Room(id, name, isGame);
    }

    /**
     * Each request `command` is answered by the response `responseCommand` with `params`,
     * `delay` seconds later (0: at once). Several answers to one command all go out.
     */
    public static synchronized void answer(String command, String responseCommand, SFSObject params,
                                           double delay) {
        answers.computeIfAbsent(command, k -> new ArrayList<>())
               .add(new Answer(responseCommand, params != null ? params : new SFSObject(), Math.max(0.0, delay)));
    }

    /** Requests `command` get no answer (also the fate of any command without a rule). */
    public static synchronized void ignore(String command) {
        answers.remove(command);
    }

    /**
     * Each request on the extension `extension` whose "cmd" parameter is `command` is
     * answered by the response `responseCommand` with `params`, `delay` seconds later, as
     * the game server answers a profile command; the rules of answer() for the extension
     * itself still apply.
     */
    public static synchronized void answerCommand(String extension, String command, String responseCommand,
                                                  SFSObject params, double delay) {
        commandAnswers.computeIfAbsent(commandKey(extension, command), k -> new ArrayList<>())
                      .add(new Answer(responseCommand, params != null ? params : new SFSObject(),
                                      Math.max(0.0, delay)));
    }

    /** At server time `time` the connected client gets the response `command`. */
    public static synchronized void pushAt(double time, String command, SFSObject params) {
        final SFSObject body = params != null ? params : new SFSObject();
        schedule(time, () -> {
            if (current != null) {
                current.deliverExtensionResponse(command, body);
            }
        });
    }

    /** At server time `time` the connection of the connected client is lost for `reason`. */
    public static synchronized void loseConnectionAt(double time, String reason) {
        schedule(time, () -> {
            SmartFox client = current;
            if (client != null) {
                current = null;
                client.deliverConnectionLost(reason);
            }
        });
    }

    // The clock.

    public static synchronized double getTime() {
        return now;
    }

    /**
     * Moves the clock on and delivers what is due, in time order. Events that the
     * deliveries cause wait for the next call, so two scripted peers cannot ping-pong
     * forever within one frame.
     */
    public static synchronized void advance(double seconds) {
        now += Math.max(0.0, seconds);
        final long limit = nextSequence;
        List<Event> later = new ArrayList<>();
        while (!events.isEmpty() && events.peek().time <= now) {
            Event event = events.poll();
            if (event.sequence >= limit) {
                later.add(event);
                continue;
            }
            event.action.run();
        }
        events.addAll(later);
    }

    // What arrived.

    public static synchronized String[] recordedRequests() {
        String[] texts = new String[requests.size()];
        for (int i = 0; i < texts.length; ++i) {
            texts[i] = requests.get(i).text;
        }
        return texts;
    }

    public static synchronized SFSObject requestParams(int index) {
        return index >= 0 && index < requests.size() ? requests.get(index).params : null;
    }

    public static synchronized void clearRecordedRequests() {
        requests.clear();
    }

    public static synchronized boolean hasConnectedClient() {
        return current != null;
    }

    // Requests from the clients.

    public static synchronized void connect(SmartFox client, String host, int port, String zone, boolean flag) {
        record("connect", host, null, "connect " + host + ":" + port + " zone=" + zone + " flag=" + flag);
        final boolean accepted = acceptConnections && !refusedHosts.contains(host);
        schedule(now, () -> {
            if (client.isDisposed()) {
                return;
            }
            if (accepted) {
                current = client;
            }
            client.deliverConnection(accepted);
        });
    }

    public static synchronized void disconnect(SmartFox client) {
        record("disconnect", "", null, "disconnect");
        schedule(now, () -> {
            if (current == client) {
                current = null;
            }
            if (!client.isDisposed()) {
                client.deliverConnectionLost("manual");
            }
        });
    }

    public static synchronized void login(SmartFox client, String userName, String password, String zone,
                                          SFSObject params) {
        record("login", userName, params,
               "login user=" + userName + " password=" + password + " zone=" + zone + " " + params);
        if (loginErrorCode != null) {
            final int code = loginErrorCode;
            final String message = loginErrorMessage;
            toClient(client, now, () -> client.deliverLoginError(code, message));
            return;
        }
        final User user = new User(loginUserId, userName, true);
        final SFSObject data = loginData;
        toClient(client, now, () -> client.deliverLogin(user, zone, data));
        for (Answer push : afterLogin) {
            toClient(client, now, () -> client.deliverExtensionResponse(push.command, push.params));
        }
        if (loginRoom != null) {
            final Room room = new Room(loginRoom.getId(), loginRoom.getName(), loginRoom.isGame());
            toClient(client, now, () -> client.deliverRoomJoin(room));
        }
    }

    public static synchronized void extension(SmartFox client, String command, SFSObject params, Room room) {
        record("extension", command, params,
               "extension " + command + " room=" + (room == null ? "none" : Integer.toString(room.getId())) + " "
                   + params);
        final String profileCommand = params != null ? params.getUtfString("cmd") : null;
        if (profileCommand != null) {
            for (Answer rule : commandAnswers.getOrDefault(commandKey(command, profileCommand),
                                                           new ArrayList<>())) {
                toClient(client, now + rule.delay,
                         () -> client.deliverExtensionResponse(rule.command, rule.params));
            }
        }
        List<Answer> rules = answers.get(command);
        if (rules == null) {
            return;
        }
        for (Answer rule : rules) {
            toClient(client, now + rule.delay, () -> client.deliverExtensionResponse(rule.command, rule.params));
        }
    }

    /** A client that goes away (replaced or destroyed) is no longer the connected one. */
    public static synchronized void forget(SmartFox client) {
        if (current == client) {
            current = null;
        }
    }

    private static void record(String kind, String name, SFSObject params, String text) {
        requests.add(new Request(kind, name, params, text));
    }

    private static void schedule(double time, Runnable action) {
        events.add(new Event(time, nextSequence++, action));
    }

    private static String commandKey(String extension, String command) {
        return extension + " " + command;
    }

    // Only while that client is still the connected one.
    private static void toClient(SmartFox client, double time, Runnable action) {
        schedule(time, () -> {
            if (current == client && !client.isDisposed()) {
                action.run();
            }
        });
    }
}
