package gameserver;

import com.smartfoxserver.v2.entities.data.SFSArray;
import com.smartfoxserver.v2.entities.data.SFSDataType;
import com.smartfoxserver.v2.entities.data.SFSDataWrapper;
import com.smartfoxserver.v2.entities.data.SFSObject;

import java.nio.charset.StandardCharsets;
import java.util.Iterator;
import java.util.function.Consumer;
import java.util.function.Predicate;

import org.json.JSONArray;
import org.json.JSONException;
import org.json.JSONObject;
import org.json.JSONTokener;

/**
 * The one reader of scenario files, which script the ScriptedGameServer: the desktop
 * host loads its --scenario file through it and the JVM tests their scripts, both over
 * JNI (the native side passes the text as UTF-8 bytes, which JNI strings cannot carry
 * whole). A scenario is a JSON object:
 *
 * <pre>
 *   {
 *     "acceptConnections": true,
 *     "refuseHosts": ["10.0.0.9"],
 *     "login": {"userId": 7, "data": {...}, "pushes": [{"command": "login", "params": {...}}],
 *               "room": {"id": 5, "name": "Lobby", "isGame": false}},
 *     "loginError": {"code": 3, "message": "refused"},
 *     "answers": [{"command": "ping", "response": "ping", "params": {...}, "delay": 0.5},
 *                 {"command": "cmd_profile", "cmd": "createNation", "params": {...}}],
 *     "ignore": ["slowCommand"],
 *     "pushes": [{"time": 5.0, "command": "serverMaintenance", "params": {...}}],
 *     "connectionLost": [{"time": 30.0, "reason": "kick"}],
 *     "input": [{"kind": "tap", "node": "#button_sail"}, {"kind": "wait", "seconds": 5}]
 *   }
 * </pre>
 *
 * "input" is the script of taps, holds, drags and waits that the desktop host (and a
 * flow test) plays on the product's screens; the server takes no part in it, so this
 * loader only lets it through, and the host's HostInputScript reads and documents its
 * steps.
 *
 * Every key is optional, but an unknown one or a value of the wrong kind is an error,
 * since a typo would otherwise script nothing. In parameters, whole JSON numbers that
 * fit 32 bits become SmartFox ints, other numbers doubles; strings, booleans, null,
 * arrays and objects keep their kind. The kinds JSON cannot tell apart are marked by a
 * one-key object: {"$byte": 7}, {"$short": 300}, {"$long": "4294967301"} (a string or
 * a number), {"$float": 1.5}, {"$double": 2}, {"$bytes": "abc"} (the text's UTF-8
 * bytes) and {"$null": 0}.
 *
 * Static, like the server it scripts; the thread that drives the server.
 */
public final class ScenarioLoader {
    private static String lastError = "";

    private ScenarioLoader() {
    }

    /**
     * Scripts the server from the scenario's UTF-8 text: "" when done, else why not.
     * What came before the fault is scripted already.
     */
    public static synchronized String load(byte[] json) {
        lastError = "";
        JSONObject scenario = parse(json, "the scenario is");
        if (!lastError.isEmpty()) {
            return lastError;
        }
        if (scenario == null || scenario.length() == 0) {
            fail("the scenario is not a JSON object, or an empty one");
        } else if (knownKeys(scenario, "the scenario", "acceptConnections", "refuseHosts", "login", "loginError",
                             "answers", "ignore", "pushes", "connectionLost", "input")
                   && scriptConnections(scenario) && scriptLogin(scenario) && scriptLoginError(scenario)
                   && scriptAnswers(scenario) && scriptIgnored(scenario) && scriptPushes(scenario)
                   && scriptLosses(scenario)) {
            return "";
        }
        return lastError;
    }

    /**
     * A SmartFox object from parameters in UTF-8 JSON, read as a scenario's are; null,
     * with lastError() saying why, for text that is no JSON object or a bad mark.
     */
    public static synchronized SFSObject toSFSObject(byte[] json) {
        lastError = "";
        JSONObject params = parse(json, "the parameters are");
        if (!lastError.isEmpty()) {
            return null;
        }
        if (params == null) {
            fail("the parameters are not a JSON object");
            return null;
        }
        return object(params);
    }

    /** Why the last load or conversion failed; "" after one that succeeded. */
    public static synchronized String lastError() {
        return lastError;
    }

    // The scenario's parts, in the order the server is scripted.

    private static boolean scriptConnections(JSONObject scenario) {
        if (scenario.has("acceptConnections")) {
            Object accept = scenario.opt("acceptConnections");
            if (!(accept instanceof Boolean)) {
                return fail("acceptConnections is not true or false");
            }
            ScriptedGameServer.setAcceptConnections((Boolean) accept);
        }
        return forEachName(scenario, "refuseHosts", "host names", ScriptedGameServer::refuseHost);
    }

    private static boolean scriptLogin(JSONObject scenario) {
        return section(scenario, "login", "login", login -> {
            Double userId = number(login, "userId", "login", 1.0);
            SFSObject data = params(login, "data", "login");
            if (userId == null || data == null) {
                return false;
            }
            ScriptedGameServer.answerLogin(userId.intValue(), data);
            return forEachEntry(login, "pushes", "login.pushes", ScenarioLoader::scriptLoginPush, "command", "params")
                   && section(login, "room", "login.room", ScenarioLoader::scriptRoom, "id", "name", "isGame");
        }, "userId", "data", "pushes", "room");
    }

    private static boolean scriptLoginPush(JSONObject push) {
        String command = command(push, "login.pushes", "a login push without a command");
        SFSObject params = command != null ? params(push, "params", "login.pushes") : null;
        if (params == null) {
            return false;
        }
        ScriptedGameServer.pushAfterLogin(command, params);
        return true;
    }

    private static boolean scriptRoom(JSONObject room) {
        Double id = number(room, "id", "login.room", 1.0);
        String name = text(room, "name", "login.room");
        Boolean isGame = flag(room, "isGame", "login.room");
        if (id == null || name == null || isGame == null) {
            return false;
        }
        ScriptedGameServer.joinRoomAfterLogin(id.intValue(), name, isGame);
        return true;
    }

    private static boolean scriptLoginError(JSONObject scenario) {
        return section(scenario, "loginError", "loginError", error -> {
            Double code = number(error, "code", "loginError", 0.0);
            String message = text(error, "message", "loginError");
            if (code == null || message == null) {
                return false;
            }
            ScriptedGameServer.refuseLogin(code.intValue(), message);
            return true;
        }, "code", "message");
    }

    // An answer with a "cmd" answers only the requests of that extension whose "cmd"
    // parameter names it, as the game server answers a profile command; its response
    // defaults to the "cmd".
    private static boolean scriptAnswers(JSONObject scenario) {
        return forEachEntry(scenario, "answers", "answers", answer -> {
            String command = command(answer, "answers", "an answer without a command");
            String cmd = command != null ? text(answer, "cmd", "answers") : null;
            String response = cmd != null ? text(answer, "response", "answers") : null;
            SFSObject params = response != null ? params(answer, "params", "answers") : null;
            Double delay = params != null ? number(answer, "delay", "answers", 0.0) : null;
            if (delay == null) {
                return false;
            }
            if (!cmd.isEmpty()) {
                ScriptedGameServer.answerCommand(command, cmd, response.isEmpty() ? cmd : response, params, delay);
            } else {
                ScriptedGameServer.answer(command, response.isEmpty() ? command : response, params, delay);
            }
            return true;
        }, "command", "cmd", "response", "params", "delay");
    }

    private static boolean scriptIgnored(JSONObject scenario) {
        return forEachName(scenario, "ignore", "command names", ScriptedGameServer::ignore);
    }

    private static boolean scriptPushes(JSONObject scenario) {
        return forEachEntry(scenario, "pushes", "pushes", push -> {
            Double time = time(push, "pushes");
            String command = time != null ? command(push, "pushes", "a push without a command") : null;
            SFSObject params = command != null ? params(push, "params", "pushes") : null;
            if (params == null) {
                return false;
            }
            ScriptedGameServer.pushAt(time, command, params);
            return true;
        }, "time", "command", "params");
    }

    private static boolean scriptLosses(JSONObject scenario) {
        return forEachEntry(scenario, "connectionLost", "connectionLost", loss -> {
            Double time = time(loss, "connectionLost");
            String reason = time != null ? text(loss, "reason", "connectionLost") : null;
            if (reason == null) {
                return false;
            }
            ScriptedGameServer.loseConnectionAt(time, reason.isEmpty() ? "unknown" : reason);
            return true;
        }, "time", "reason");
    }

    // The shapes of the parts.

    // An optional object with known keys, scripted by `script`.
    private static boolean section(JSONObject json, String key, String where, Predicate<JSONObject> script,
                                   String... allowed) {
        if (!json.has(key)) {
            return true;
        }
        JSONObject section = entry(json.opt(key), where);
        return section != null && knownKeys(section, where, allowed) && script.test(section);
    }

    // An optional list of objects with known keys, each scripted by `script` in turn.
    private static boolean forEachEntry(JSONObject json, String key, String where, Predicate<JSONObject> script,
                                        String... allowed) {
        JSONArray entries = list(json, key, where);
        if (entries == null) {
            return false;
        }
        for (int i = 0; i < entries.length(); ++i) {
            JSONObject entry = entry(entries.opt(i), "an entry of " + where);
            if (entry == null || !knownKeys(entry, where, allowed) || !script.test(entry)) {
                return false;
            }
        }
        return true;
    }

    // An optional list of texts, each given to `script` in turn.
    private static boolean forEachName(JSONObject json, String key, String what, Consumer<String> script) {
        JSONArray names = list(json, key, key);
        if (names == null) {
            return false;
        }
        for (int i = 0; i < names.length(); ++i) {
            if (!(names.opt(i) instanceof String)) {
                return fail(key + " holds something other than " + what);
            }
            script.accept((String) names.opt(i));
        }
        return true;
    }

    // Reading the JSON. Each reader returns null after fail() on a fault.

    // The text must be one JSON object with nothing after it. Null on a fault; one
    // nested too deep also says so through fail(), `what` naming the text ("the
    // scenario is").
    private static JSONObject parse(byte[] json, String what) {
        if (json == null) {
            return null;
        }
        try {
            JSONTokener tokener = new StrictTokener(new String(json, StandardCharsets.UTF_8));
            Object value = tokener.nextValue();
            return value instanceof JSONObject && tokener.nextClean() == 0 ? (JSONObject) value : null;
        } catch (TooDeep e) {
            fail(what + " nested deeper than " + StrictTokener.MAX_DEPTH);
            return null;
        } catch (JSONException e) {
            return null;
        }
    }

    private static final class TooDeep extends JSONException {
        private static final long serialVersionUID = 1L;

        TooDeep() {
            super("nested too deep");
        }
    }

    // org.json reads a bare word as a string ("tru", an unquoted key): a typo would pass
    // for a value. Names and values both come through nextValue(), so refusing every
    // string that did not start with a double quote keeps to JSON.
    // Objects and arrays are read (and later converted) by recursion: a document nested
    // thousands deep would overflow the stack. The cap is that of the other readers.
    private static final class StrictTokener extends JSONTokener {
        static final int MAX_DEPTH = 128;
        private int depth = 0;

        StrictTokener(String text) {
            super(text);
        }

        @Override
        public Object nextValue() throws JSONException {
            final char first = nextClean();
            back();
            final boolean container = first == '{' || first == '[';
            if (container && depth == MAX_DEPTH) {
                throw new TooDeep();
            }
            Object value;
            depth += container ? 1 : 0;
            try {
                value = super.nextValue();
            } finally {
                depth -= container ? 1 : 0;
            }
            if (value instanceof String && first != '"') {
                throw syntaxError("a bare word where JSON wants a quoted string");
            }
            return value;
        }
    }

    private static boolean knownKeys(JSONObject json, String where, String... allowed) {
        Iterator<String> keys = json.keys();
        while (keys.hasNext()) {
            String key = keys.next();
            boolean known = false;
            for (String name : allowed) {
                known = known || name.equals(key);
            }
            if (!known) {
                return fail("unknown key [" + key + "] in " + where);
            }
        }
        return true;
    }

    private static JSONObject entry(Object value, String what) {
        if (value instanceof JSONObject) {
            return (JSONObject) value;
        }
        fail(what + " is not an object");
        return null;
    }

    // A missing list is an empty one.
    private static JSONArray list(JSONObject json, String key, String where) {
        return field(json, key, JSONArray.class, new JSONArray(), where + " is not a list");
    }

    private static Double number(JSONObject json, String key, String where, double fallback) {
        Number number = field(json, key, Number.class, fallback, where + "." + key + " is not a number");
        return number != null ? number.doubleValue() : null;
    }

    // A command name that must be there.
    private static String command(JSONObject json, String where, String missing) {
        String command = text(json, "command", where);
        if (command != null && command.isEmpty()) {
            fail(missing);
            return null;
        }
        return command;
    }

    private static Double time(JSONObject json, String where) {
        if (!json.has("time")) {
            fail("an entry of " + where + " without a time");
            return null;
        }
        return number(json, "time", where, 0.0);
    }

    // A missing text is an empty one.
    private static String text(JSONObject json, String key, String where) {
        return field(json, key, String.class, "", where + "." + key + " is not text");
    }

    private static Boolean flag(JSONObject json, String key, String where) {
        return field(json, key, Boolean.class, false, where + "." + key + " is not true or false");
    }

    // Missing parameters are empty ones.
    private static SFSObject params(JSONObject json, String key, String where) {
        JSONObject params =
            field(json, key, JSONObject.class, new JSONObject(), where + "." + key + " is not an object");
        return params != null ? object(params) : null;
    }

    // The value under `key` when it is of `kind`, `fallback` when there is none; null,
    // after fail(fault), when it is of another kind.
    private static <T> T field(JSONObject json, String key, Class<T> kind, T fallback, String fault) {
        Object value = json.opt(key);
        if (value == null) {
            return fallback;
        }
        if (kind.isInstance(value)) {
            return kind.cast(value);
        }
        fail(fault);
        return null;
    }

    // SmartFox values. A fault names the nearest key ("a", "a[]" inside its list).

    private static SFSObject object(JSONObject json) {
        SFSObject result = new SFSObject();
        Iterator<String> keys = json.keys();
        while (keys.hasNext()) {
            String key = keys.next();
            SFSDataWrapper value = wrapper(json.opt(key), key);
            if (value == null) {
                return null;
            }
            result.put(key, value);
        }
        return result;
    }

    private static SFSArray array(JSONArray json, String where) {
        SFSArray result = new SFSArray();
        for (int i = 0; i < json.length(); ++i) {
            SFSDataWrapper value = wrapper(json.opt(i), where + "[]");
            if (value == null) {
                return null;
            }
            result.add(value);
        }
        return result;
    }

    private static SFSDataWrapper wrapper(Object value, String where) {
        if (value == null || value == JSONObject.NULL) {
            return new SFSDataWrapper(SFSDataType.NULL, null);
        }
        if (value instanceof Boolean) {
            return new SFSDataWrapper(SFSDataType.BOOL, value);
        }
        if (value instanceof Integer) {
            return new SFSDataWrapper(SFSDataType.INT, value);
        }
        if (value instanceof Number) {
            return new SFSDataWrapper(SFSDataType.DOUBLE, ((Number) value).doubleValue());
        }
        if (value instanceof String) {
            return new SFSDataWrapper(SFSDataType.UTF_STRING, value);
        }
        if (value instanceof JSONArray) {
            SFSArray inner = array((JSONArray) value, where);
            return inner != null ? new SFSDataWrapper(SFSDataType.SFS_ARRAY, inner) : null;
        }
        if (!(value instanceof JSONObject)) {
            fail("a value JSON does not give at " + where);
            return null;
        }
        JSONObject json = (JSONObject) value;
        if (json.length() == 1) {
            String key = json.keys().next();
            if (key.startsWith("$")) {
                return marked(key, json.opt(key), where);
            }
        }
        SFSObject inner = object(json);
        return inner != null ? new SFSDataWrapper(SFSDataType.SFS_OBJECT, inner) : null;
    }

    private static SFSDataWrapper marked(String mark, Object value, String where) {
        final Long whole = wholeNumber(value);
        final boolean isNumber = value instanceof Number;
        switch (mark) {
        case "$null":
            return new SFSDataWrapper(SFSDataType.NULL, null);
        case "$byte":
            if (whole != null && whole >= -128 && whole <= 255) {
                return new SFSDataWrapper(SFSDataType.BYTE, (byte) whole.longValue());
            }
            break;
        case "$short":
            if (whole != null && whole >= Short.MIN_VALUE && whole <= Short.MAX_VALUE) {
                return new SFSDataWrapper(SFSDataType.SHORT, (short) whole.longValue());
            }
            break;
        case "$long":
            if (whole != null) {
                return new SFSDataWrapper(SFSDataType.LONG, whole);
            }
            break;
        case "$float":
            if (isNumber) {
                return new SFSDataWrapper(SFSDataType.FLOAT, ((Number) value).floatValue());
            }
            break;
        case "$double":
            if (isNumber) {
                return new SFSDataWrapper(SFSDataType.DOUBLE, ((Number) value).doubleValue());
            }
            break;
        case "$bytes":
            if (value instanceof String) {
                return new SFSDataWrapper(SFSDataType.BYTE_ARRAY, ((String) value).getBytes(StandardCharsets.UTF_8));
            }
            break;
        default:
            break;
        }
        fail("bad value for " + mark + " at " + where);
        return null;
    }

    // A whole JSON number, or a text of one (longs beyond what a double keeps exactly).
    private static Long wholeNumber(Object value) {
        if (value instanceof Integer || value instanceof Long) {
            return ((Number) value).longValue();
        }
        if (value instanceof String) {
            try {
                return Long.parseLong((String) value);
            } catch (NumberFormatException e) {
                return null;
            }
        }
        return null;
    }

    private static boolean fail(String reason) {
        lastError = reason;
        return false;
    }
}
