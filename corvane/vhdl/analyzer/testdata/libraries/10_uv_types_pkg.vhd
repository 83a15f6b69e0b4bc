-- library uv
-- types_pkg: t_ enumerations, arrays over them and records of many fields
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type t_alert_level is (NO_ALERT, NOTE, TB_NOTE, WARNING, TB_WARNING, MANUAL_CHECK, ERROR, TB_ERROR, FAILURE, TB_FAILURE);
  type t_msg_id is (ID_NEVER, ID_UTIL_BURIED, ID_BITVIS_DEBUG, ID_UTIL_SETUP, ID_LOG_MSG_CTRL, ID_ALERT_CTRL,
                    ID_FINISH_OR_STOP, ID_CLOCK_GEN, ID_GEN_PULSE, ID_BLOCKING, ID_POS_ACK, ID_LOG_HDR,
                    ID_SEQUENCER, ID_BFM, ID_BFM_WAIT, ID_CHECK, ID_DATA, ID_ALL_DISABLE);
  type t_msg_id_panel is array (t_msg_id'left to t_msg_id'right) of boolean;
  type t_attention is (REGARD, EXPECT, IGNORE);
  type t_radix is (BIN, HEX, DEC, HEX_BIN_IF_INVALID);
  type t_radix_prefix is (EXCL_RADIX, INCL_RADIX);
  type t_format_zeros is (AS_IS, KEEP_LEADING_0, SKIP_LEADING_0);
  type t_order is (INTERMEDIATE, FINAL);
  type t_alert_counters is array (NOTE to t_alert_level'right) of natural;
  type t_alert_attention is array (NOTE to t_alert_level'right) of t_attention;
  type t_void is (VOID);
  type t_natural_array is array (natural range <>) of natural;
  type t_byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type t_slv_array is array (natural range <>) of std_logic_vector;

  type t_sbi_bfm_config is record
    max_wait_cycles : integer;
    max_wait_cycles_severity : t_alert_level;
    use_fixed_wait_cycles_read : boolean;
    fixed_wait_cycles_read : natural;
    clock_period : time;
    clock_period_margin : time;
    clock_margin_severity : t_alert_level;
    setup_time : time;
    hold_time : time;
    bfm_sync : t_order;
    match_strictness : t_attention;
    id_for_bfm : t_msg_id;
    id_for_bfm_wait : t_msg_id;
    id_for_bfm_poll : t_msg_id;
    use_ready_signal : boolean;
  end record;

  constant C_SBI_BFM_CONFIG_DEFAULT : t_sbi_bfm_config := (
    max_wait_cycles => 10,
    max_wait_cycles_severity => FAILURE,
    use_fixed_wait_cycles_read => false,
    fixed_wait_cycles_read => 0,
    clock_period => 10 ns,
    clock_period_margin => 0 ns,
    clock_margin_severity => TB_ERROR,
    setup_time => 2.5 ns,
    hold_time => 2.5 ns,
    bfm_sync => INTERMEDIATE,
    match_strictness => EXPECT,
    id_for_bfm => ID_BFM,
    id_for_bfm_wait => ID_BFM_WAIT,
    id_for_bfm_poll => ID_BFM_WAIT,
    use_ready_signal => true
  );

  type t_sbi_if is record
    cs : std_logic;
    addr : unsigned;
    rena : std_logic;
    wena : std_logic;
    wdata : std_logic_vector;
    ready : std_logic;
    rdata : std_logic_vector;
  end record;

  type t_global_ctrl is record
    attention : t_alert_attention;
    stop_limit : t_alert_counters;
  end record;

  constant C_MSG_ID_PANEL_DEFAULT : t_msg_id_panel := (ID_NEVER => false, ID_UTIL_BURIED => false, others => true);
  constant C_LOG_PREFIX : string := "UVVM: ";
  constant C_SCOPE : string := "TB seq.";
  constant C_TB_SCOPE_DEFAULT : string := "TB seq.";
end package types_pkg;
