-- library uv
-- sbi_bfm_pkg: a bus functional model over an unconstrained record of signals, and the library context
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
use work.methods_pkg.all;

package sbi_bfm_pkg is
  function init_sbi_if_signals (addr_width : natural; data_width : natural) return t_sbi_if;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal cs : inout std_logic;
                       signal addr : inout unsigned; signal rena : inout std_logic; signal wena : inout std_logic;
                       signal ready : in std_logic; signal wdata : inout std_logic_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  procedure sbi_read (constant addr_value : in unsigned; variable data_value : out std_logic_vector;
                      constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                      constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                      constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT;
                      constant proc_name : in string := "sbi_read");
  procedure sbi_check (constant addr_value : in unsigned; constant data_exp : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant alert_level : in t_alert_level := ERROR; constant scope : in string := C_SCOPE;
                       constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  alias sbi_w is sbi_write [unsigned, std_logic_vector, string, std_logic, t_sbi_if, string, t_msg_id_panel, t_sbi_bfm_config];
end package sbi_bfm_pkg;

package body sbi_bfm_pkg is
  function init_sbi_if_signals (addr_width : natural; data_width : natural) return t_sbi_if is
    variable result : t_sbi_if(addr(addr_width - 1 downto 0), wdata(data_width - 1 downto 0),
                               rdata(data_width - 1 downto 0));
  begin
    result.cs := '0';
    result.addr := (others => '0');
    result.rena := '0';
    result.wena := '0';
    result.wdata := (others => '0');
    result.ready := 'Z';
    result.rdata := (others => 'Z');
    return result;
  end function;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal cs : inout std_logic;
                       signal addr : inout unsigned; signal rena : inout std_logic; signal wena : inout std_logic;
                       signal ready : in std_logic; signal wdata : inout std_logic_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
    constant proc_name : string := "sbi_write";
    constant proc_call : string := proc_name & "(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) &
                                   ", " & to_string(data_value, HEX, AS_IS, INCL_RADIX) & ")";
    variable v_normalised_addr : unsigned(addr'length - 1 downto 0) := resize(addr_value, addr'length);
    variable v_normalised_data : std_logic_vector(wdata'length - 1 downto 0) := std_logic_vector(resize(unsigned(data_value), wdata'length));
    variable timeout : boolean := false;
  begin
    wait until falling_edge(clk);
    cs <= '1';
    wena <= '1';
    rena <= '0';
    addr <= v_normalised_addr;
    wdata <= v_normalised_data;
    wait until rising_edge(clk);
    for cycle in 1 to config.max_wait_cycles loop
      exit when ready = '1' or not config.use_ready_signal;
      wait until rising_edge(clk);
      timeout := cycle = config.max_wait_cycles;
    end loop;
    if timeout then
      alert(config.max_wait_cycles_severity, proc_call & "=> Failed. Timeout waiting for ready", scope);
    end if;
    wait until falling_edge(clk);
    cs <= '0';
    wena <= '0';
    log(config.id_for_bfm, proc_call & " completed. " & msg, scope, msg_id_panel);
  end procedure;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
  begin
    sbi_write(addr_value, data_value, msg, clk, sbi_if.cs, sbi_if.addr, sbi_if.rena, sbi_if.wena,
              sbi_if.ready, sbi_if.wdata, scope, msg_id_panel, config);
  end procedure;

  procedure sbi_read (constant addr_value : in unsigned; variable data_value : out std_logic_vector;
                      constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                      constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                      constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT;
                      constant proc_name : in string := "sbi_read") is
    constant proc_call : string := proc_name & "(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) & ")";
  begin
    wait until falling_edge(clk);
    sbi_if.cs <= '1';
    sbi_if.rena <= '1';
    sbi_if.wena <= '0';
    sbi_if.addr <= resize(addr_value, sbi_if.addr'length);
    wait until rising_edge(clk);
    for cycle in 1 to config.max_wait_cycles loop
      exit when sbi_if.ready = '1' or not config.use_ready_signal;
      wait until rising_edge(clk);
    end loop;
    data_value := sbi_if.rdata(data_value'length - 1 downto 0);
    wait until falling_edge(clk);
    sbi_if.cs <= '0';
    sbi_if.rena <= '0';
    if proc_name = "sbi_read" then
      log(config.id_for_bfm, proc_call & "=> " & to_string(sbi_if.rdata, HEX, AS_IS, INCL_RADIX) & ". " & msg, scope, msg_id_panel);
    end if;
  end procedure;

  procedure sbi_check (constant addr_value : in unsigned; constant data_exp : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant alert_level : in t_alert_level := ERROR; constant scope : in string := C_SCOPE;
                       constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
    variable v_data_value : std_logic_vector(data_exp'length - 1 downto 0);
    variable v_check_ok : boolean;
  begin
    sbi_read(addr_value, v_data_value, msg, clk, sbi_if, scope, msg_id_panel, config, "sbi_check");
    v_check_ok := check_value(v_data_value, data_exp, config.match_strictness, alert_level,
                              "sbi_check(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) & ") " & msg,
                              scope, HEX_BIN_IF_INVALID, config.id_for_bfm, msg_id_panel);
  end procedure;
end package body sbi_bfm_pkg;

context uvvm_lite_context is
  library uv;
  use uv.types_pkg.all;
  use uv.methods_pkg.all;
  use uv.sbi_bfm_pkg.all;
end context;
