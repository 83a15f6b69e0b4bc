-- UVVM-style AXI-Stream BFM: an interface record with unconstrained elements constrained at
-- the signal, a configuration record with defaults, message ids enabled through an array
-- panel, BFM procedures with `inout` record signal parameters and many defaulted constants,
-- and a loopback test bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uv2_types_pkg is
  type t_msg_id is (ID_NEVER, ID_BFM, ID_BFM_WAIT, ID_PACKET_DATA, ID_SEQUENCER, ID_LOG_HDR, ALL_MESSAGES);
  type t_enabled is (ENABLED, DISABLED);
  type t_msg_id_panel is array (t_msg_id range <>) of t_enabled;
  subtype t_full_panel is t_msg_id_panel(t_msg_id'low to t_msg_id'high);
  constant C_MSG_ID_PANEL_DEFAULT : t_full_panel := (ID_NEVER => DISABLED, ID_BFM_WAIT => DISABLED, others => ENABLED);
  type t_alert_level is (NO_ALERT, NOTE, TB_NOTE, WARNING, TB_WARNING, ERROR, TB_ERROR, FAILURE, TB_FAILURE);
  constant C_SCOPE : string := "TB seq";

  type t_byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type t_slv_array is array (natural range <>) of std_logic_vector;

  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_SCOPE;
                 msg_id_panel : t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT);
  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_SCOPE);
  procedure check_value (value, exp : std_logic_vector; alert_level : t_alert_level; msg : string;
                         scope : string := C_SCOPE; radix : string := "HEX");
  procedure check_value (value, exp : integer; alert_level : t_alert_level; msg : string; scope : string := C_SCOPE);
  procedure check_value (value : boolean; alert_level : t_alert_level; msg : string; scope : string := C_SCOPE);
  function to_string (value : t_byte_array; radix : string := "HEX") return string;
  function justify (value : string; width : natural; left : boolean := true) return string;
end package;

package body uv2_types_pkg is
  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_SCOPE;
                 msg_id_panel : t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT) is
  begin
    if msg_id_panel(msg_id) = ENABLED then
      report justify(t_msg_id'image(msg_id), 16) & justify(scope, 12) & msg;
    end if;
  end procedure;

  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_SCOPE) is
  begin
    case alert_level is
      when NO_ALERT => null;
      when NOTE | TB_NOTE => report scope & ": " & msg severity note;
      when WARNING | TB_WARNING => report scope & ": " & msg severity warning;
      when ERROR | TB_ERROR => report scope & ": " & msg severity error;
      when FAILURE | TB_FAILURE => report scope & ": " & msg severity failure;
    end case;
  end procedure;

  procedure check_value (value, exp : std_logic_vector; alert_level : t_alert_level; msg : string;
                         scope : string := C_SCOPE; radix : string := "HEX") is
    impure function img (v : std_logic_vector) return string is
    begin
      if radix = "BIN" then return "b""" & to_string(v) & """"; end if;
      return "x""" & to_hstring(v) & """";
    end function;
  begin
    if value /= exp then
      alert(alert_level, msg & " => Failed. Was " & img(value) & ". Expected " & img(exp), scope);
    end if;
  end procedure;

  procedure check_value (value, exp : integer; alert_level : t_alert_level; msg : string; scope : string := C_SCOPE) is
  begin
    if value /= exp then
      alert(alert_level, msg & " => Failed. Was " & to_string(value) & ". Expected " & to_string(exp), scope);
    end if;
  end procedure;

  procedure check_value (value : boolean; alert_level : t_alert_level; msg : string; scope : string := C_SCOPE) is
  begin
    if not value then
      alert(alert_level, msg & " => Failed", scope);
    end if;
  end procedure;

  function to_string (value : t_byte_array; radix : string := "HEX") return string is
    variable res : string(1 to 3 * value'length);
    variable k : positive := 1;
  begin
    if value'length = 0 then
      return "()";
    end if;
    for i in value'range loop
      res(k to k + 2) := to_hstring(value(i)) & " " when radix = "HEX" else "?? ";
      k := k + 3;
    end loop;
    return "(" & res(1 to res'high - 1) & ")";
  end function;

  function justify (value : string; width : natural; left : boolean := true) return string is
    variable res : string(1 to maximum(width, value'length)) := (others => ' ');
  begin
    if left then
      res(1 to value'length) := value;
    else
      res(res'high - value'length + 1 to res'high) := value;
    end if;
    return res;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uv2_types_pkg.all;

package uv2_axis_bfm_pkg is
  type t_axis_if is record
    tdata  : std_logic_vector;
    tkeep  : std_logic_vector;
    tuser  : std_logic_vector;
    tvalid : std_logic;
    tlast  : std_logic;
    tready : std_logic;
  end record;

  type t_axis_bfm_config is record
    max_wait_cycles          : integer;
    max_wait_cycles_severity : t_alert_level;
    clock_period             : time;
    setup_time               : time;
    hold_time                : time;
    check_packet_length      : boolean;
    id_for_bfm               : t_msg_id;
    id_for_bfm_wait          : t_msg_id;
  end record;

  constant C_AXIS_BFM_CONFIG_DEFAULT : t_axis_bfm_config := (
    max_wait_cycles          => 100,
    max_wait_cycles_severity => ERROR,
    clock_period             => -1 ns,
    setup_time               => -1 ns,
    hold_time                => -1 ns,
    check_packet_length      => false,
    id_for_bfm               => ID_BFM,
    id_for_bfm_wait          => ID_BFM_WAIT);

  function init_axis_if_signals (data_width : natural; user_width : natural := 1) return t_axis_if;

  procedure axis_transmit (
    constant data_array   : in t_byte_array;
    constant user_array   : in t_slv_array;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant msg_id_panel : in t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT);

  procedure axis_transmit (
    constant data_array   : in t_byte_array;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT);

  procedure axis_receive (
    variable data_array   : inout t_byte_array;
    variable data_length  : inout natural;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT);

  procedure axis_expect (
    constant exp_data_array : in t_byte_array;
    constant msg            : in string;
    signal   clk            : in std_logic;
    signal   axis_if        : inout t_axis_if;
    constant alert_level    : in t_alert_level := ERROR;
    constant scope          : in string := C_SCOPE;
    constant config         : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT);
end package;

package body uv2_axis_bfm_pkg is
  function init_axis_if_signals (data_width : natural; user_width : natural := 1) return t_axis_if is
    variable result : t_axis_if(tdata(data_width - 1 downto 0), tkeep(data_width / 8 - 1 downto 0),
                                tuser(user_width - 1 downto 0));
  begin
    result.tdata := (result.tdata'range => '0');
    result.tkeep := (others => '0');
    result.tuser := (others => '0');
    result.tvalid := '0';
    result.tlast := '0';
    result.tready := 'Z';
    return result;
  end function;

  procedure axis_transmit (
    constant data_array   : in t_byte_array;
    constant user_array   : in t_slv_array;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant msg_id_panel : in t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT) is
    constant proc_name  : string := "axis_transmit";
    constant proc_call  : string := proc_name & "(" & to_string(data_array'length) & "B)";
    constant bytes_per_word : positive := axis_if.tdata'length / 8;
    alias normalized_data : t_byte_array(0 to data_array'length - 1) is data_array;
    variable byte_idx   : natural := 0;
    variable wait_cycles : natural;
  begin
    check_value(axis_if.tdata'length mod 8 = 0, TB_ERROR, "tdata width must be a multiple of 8", scope);
    log(config.id_for_bfm, proc_call & " started. " & msg, scope, msg_id_panel);
    while byte_idx < normalized_data'length loop
      wait until falling_edge(clk);
      axis_if.tvalid <= '1';
      for lane in 0 to bytes_per_word - 1 loop
        if byte_idx + lane < normalized_data'length then
          axis_if.tdata(8 * lane + 7 downto 8 * lane) <= normalized_data(byte_idx + lane);
          axis_if.tkeep(lane) <= '1';
        else
          axis_if.tdata(8 * lane + 7 downto 8 * lane) <= (others => '0');
          axis_if.tkeep(lane) <= '0';
        end if;
      end loop;
      if user_array'length > 0 then
        axis_if.tuser <= user_array(user_array'low + byte_idx / bytes_per_word);
      end if;
      axis_if.tlast <= '1' when byte_idx + bytes_per_word >= normalized_data'length else '0';
      wait_cycles := 0;
      loop
        wait until rising_edge(clk);
        exit when axis_if.tready = '1';
        wait_cycles := wait_cycles + 1;
        if wait_cycles >= config.max_wait_cycles then
          alert(config.max_wait_cycles_severity, proc_call & " => timeout waiting for tready", scope);
          exit;
        end if;
      end loop;
      byte_idx := byte_idx + bytes_per_word;
    end loop;
    wait until falling_edge(clk);
    axis_if <= init_axis_if_signals(axis_if.tdata'length, axis_if.tuser'length);
    log(config.id_for_bfm, proc_call & " => completed. " & msg, scope, msg_id_panel);
  end procedure;

  procedure axis_transmit (
    constant data_array   : in t_byte_array;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT) is
    constant no_user : t_slv_array(1 to 0)(axis_if.tuser'range) := (others => (others => '0'));
  begin
    axis_transmit(data_array, no_user, msg, clk, axis_if, scope, config => config);
  end procedure;

  procedure axis_receive (
    variable data_array   : inout t_byte_array;
    variable data_length  : inout natural;
    constant msg          : in string;
    signal   clk          : in std_logic;
    signal   axis_if      : inout t_axis_if;
    constant scope        : in string := C_SCOPE;
    constant config       : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT) is
    variable done : boolean := false;
  begin
    data_length := 0;
    axis_if.tready <= '1';
    while not done loop
      wait until rising_edge(clk) and axis_if.tvalid = '1';
      for lane in axis_if.tkeep'reverse_range loop
        next when axis_if.tkeep(lane) = '0';
        data_array(data_array'low + data_length) := axis_if.tdata(lane * 8 + 7 downto lane * 8);
        data_length := data_length + 1;
      end loop;
      done := axis_if.tlast = '1';
    end loop;
    axis_if.tready <= '0';
    log(config.id_for_bfm, "axis_receive => " & to_string(data_length) & " bytes. " & msg, scope);
  end procedure;

  procedure axis_expect (
    constant exp_data_array : in t_byte_array;
    constant msg            : in string;
    signal   clk            : in std_logic;
    signal   axis_if        : inout t_axis_if;
    constant alert_level    : in t_alert_level := ERROR;
    constant scope          : in string := C_SCOPE;
    constant config         : in t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT) is
    variable rx     : t_byte_array(0 to 63);
    variable rx_len : natural;
  begin
    axis_receive(rx, rx_len, msg, clk, axis_if, scope, config);
    check_value(rx_len, exp_data_array'length, alert_level, "packet length. " & msg, scope);
    for i in 0 to minimum(rx_len, exp_data_array'length) - 1 loop
      check_value(rx(i), exp_data_array(exp_data_array'low + i), alert_level,
                  "byte " & to_string(i) & ". " & msg, scope);
    end loop;
    if config.check_packet_length and rx_len /= exp_data_array'length then
      alert(alert_level, "received " & to_string(rx(0 to rx_len - 1)), scope);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uv2_types_pkg.all;
use work.uv2_axis_bfm_pkg.all;

entity tb2_uv_axis_bfm is
end entity;

architecture func of tb2_uv_axis_bfm is
  constant C_CLK_PERIOD : time := 10 ns;
  constant C_DATA_WIDTH : natural := 16;
  signal clk     : std_logic := '0';
  signal clk_ena : boolean := true;
  signal axis_if : t_axis_if(tdata(C_DATA_WIDTH - 1 downto 0), tkeep(C_DATA_WIDTH / 8 - 1 downto 0),
                             tuser(0 downto 0)) := init_axis_if_signals(C_DATA_WIDTH);
  function with_max_wait (cfg : t_axis_bfm_config; cycles : integer) return t_axis_bfm_config is
    variable result : t_axis_bfm_config := cfg;
  begin
    result.max_wait_cycles := cycles;
    return result;
  end function;
  constant C_CONFIG : t_axis_bfm_config := with_max_wait(C_AXIS_BFM_CONFIG_DEFAULT, 20);
begin
  clk <= not clk after C_CLK_PERIOD / 2 when clk_ena else '0';

  p_main : process
    constant C_PACKET : t_byte_array(0 to 4) := (x"01", x"23", x"45", x"67", x"89");
    variable v_panel : t_full_panel := C_MSG_ID_PANEL_DEFAULT;
    variable v_config : t_axis_bfm_config := C_AXIS_BFM_CONFIG_DEFAULT;
  begin
    v_panel(ID_BFM_WAIT) := ENABLED;
    v_config.max_wait_cycles := 10;
    v_config.check_packet_length := true;
    log(ID_LOG_HDR, "Start of AXI-Stream loopback", C_SCOPE);
    axis_transmit(C_PACKET, (0 to 2 => "1"), "packet 1", clk, axis_if, msg_id_panel => v_panel);
    axis_transmit(C_PACKET(1 to 3), "packet 2", clk, axis_if, config => v_config);
    axis_transmit((x"AA", x"BB"), "short", clk, axis_if, "TB", v_config);
    wait for 10 * C_CLK_PERIOD;
    clk_ena <= false;
    log(ID_LOG_HDR, "SIMULATION COMPLETED " & justify(time'image(now), 20, left => false));
    std.env.finish;
  end process;

  p_sink : process
  begin
    axis_expect((x"01", x"23", x"45", x"67", x"89"), "rx 1", clk, axis_if);
    axis_expect((x"23", x"45", x"67"), "rx 2", clk, axis_if, TB_WARNING, config => C_CONFIG);
    wait;
  end process;
end architecture;
