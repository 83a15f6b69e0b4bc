-- AXI4-Lite style BFM: nested records with unconstrained elements, an
-- init function that builds a constrained interface value from a reference,
-- and procedures driving an inout record signal through its nested fields.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_bfm_pkg is
  type t_aw is record
    awaddr  : std_logic_vector;
    awvalid : std_logic;
    awready : std_logic;
  end record t_aw;

  type t_w is record
    wdata  : std_logic_vector;
    wstrb  : std_logic_vector;
    wvalid : std_logic;
    wready : std_logic;
  end record t_w;

  type t_b is record
    bresp  : std_logic_vector(1 downto 0);
    bvalid : std_logic;
    bready : std_logic;
  end record t_b;

  type t_axil_if is record
    aw : t_aw;
    w  : t_w;
    b  : t_b;
  end record t_axil_if;

  subtype t_axil_if_32 is t_axil_if(
    aw(awaddr(31 downto 0)),
    w(wdata(31 downto 0), wstrb(3 downto 0)));

  type t_bfm_config is record
    max_wait_cycles : positive;
    clock_period    : time;
    id_for_msgs     : string(1 to 8);
    expect_okay     : boolean;
  end record t_bfm_config;

  constant C_BFM_CONFIG_DEFAULT : t_bfm_config := (
    max_wait_cycles => 100,
    clock_period    => 10 ns,
    id_for_msgs     => "axil_bfm",
    expect_okay     => true);

  function init_axil_if_signals (addr_width, data_width : natural) return t_axil_if;

  procedure axil_write (
    constant addr_value : in    unsigned;
    constant data_value : in    std_logic_vector;
    constant byte_en    : in    std_logic_vector;
    signal   clk        : in    std_logic;
    signal   axil_if    : inout t_axil_if;
    constant config     : in    t_bfm_config := C_BFM_CONFIG_DEFAULT);

  procedure axil_write (
    constant addr_value : in    unsigned;
    constant data_value : in    std_logic_vector;
    signal   clk        : in    std_logic;
    signal   axil_if    : inout t_axil_if;
    constant config     : in    t_bfm_config := C_BFM_CONFIG_DEFAULT);
end package axil_bfm_pkg;

package body axil_bfm_pkg is
  function init_axil_if_signals (addr_width, data_width : natural) return t_axil_if is
    variable result : t_axil_if(
      aw(awaddr(addr_width - 1 downto 0)),
      w(wdata(data_width - 1 downto 0), wstrb(data_width / 8 - 1 downto 0)));
  begin
    result.aw.awaddr  := (result.aw.awaddr'range => '0');
    result.aw.awvalid := '0';
    result.aw.awready := 'Z';
    result.w.wdata    := (others => '0');
    result.w.wstrb    := (others => '0');
    result.w.wvalid   := '0';
    result.w.wready   := 'Z';
    result.b          := (bresp => "ZZ", bvalid => 'Z', bready => '0');
    return result;
  end function init_axil_if_signals;

  procedure axil_write (
    constant addr_value : in    unsigned;
    constant data_value : in    std_logic_vector;
    constant byte_en    : in    std_logic_vector;
    signal   clk        : in    std_logic;
    signal   axil_if    : inout t_axil_if;
    constant config     : in    t_bfm_config := C_BFM_CONFIG_DEFAULT) is
    constant proc_name : string := "axil_write";
    variable aw_done, w_done : boolean := false;
    variable cycles : natural := 0;
    alias aw is axil_if.aw;
    alias w : t_w is axil_if.w;
  begin
    assert addr_value'length <= aw.awaddr'length
      report config.id_for_msgs & ": " & proc_name & " address too wide" severity failure;
    wait until falling_edge(clk);
    aw.awaddr  <= std_logic_vector(resize(addr_value, aw.awaddr'length));
    aw.awvalid <= '1';
    w.wdata    <= data_value;
    w.wstrb    <= byte_en;
    w.wvalid   <= '1';
    axil_if.b.bready <= '1';
    while not (aw_done and w_done) loop
      wait until rising_edge(clk);
      if aw.awready = '1' then
        aw_done := true;
      end if;
      if w.wready = '1' then
        w_done := true;
      end if;
      cycles := cycles + 1;
      assert cycles < config.max_wait_cycles
        report config.id_for_msgs & ": timeout waiting for ready" severity failure;
      if aw_done then
        aw.awvalid <= '0';
      end if;
      if w_done then
        w.wvalid <= '0';
      end if;
    end loop;
    wait until rising_edge(clk) and axil_if.b.bvalid = '1' for config.max_wait_cycles * config.clock_period;
    if config.expect_okay and axil_if.b.bresp /= "00" then
      report config.id_for_msgs & ": bresp " & to_string(axil_if.b.bresp) severity error;
    end if;
    axil_if.b.bready <= '0';
  end procedure axil_write;

  procedure axil_write (
    constant addr_value : in    unsigned;
    constant data_value : in    std_logic_vector;
    signal   clk        : in    std_logic;
    signal   axil_if    : inout t_axil_if;
    constant config     : in    t_bfm_config := C_BFM_CONFIG_DEFAULT) is
    constant all_bytes : std_logic_vector(data_value'length / 8 - 1 downto 0) := (others => '1');
  begin
    axil_write(addr_value, data_value, all_bytes, clk, axil_if, config);
  end procedure axil_write;
end package body axil_bfm_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_bfm_pkg.all;

entity axil_slave_model is
  port (
    clk     : in    std_logic;
    axil_if : inout t_axil_if_32);
end entity axil_slave_model;

architecture model of axil_slave_model is
  type mem_t is array (0 to 15) of std_logic_vector(31 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  axil_if.aw.awaddr  <= (others => 'Z');
  axil_if.aw.awvalid <= 'Z';
  axil_if.w.wdata    <= (others => 'Z');
  axil_if.w.wstrb    <= (others => 'Z');
  axil_if.w.wvalid   <= 'Z';
  axil_if.b.bready   <= 'Z';

  process (clk)
    variable idx : natural range 0 to 15;
  begin
    if rising_edge(clk) then
      axil_if.aw.awready <= '0';
      axil_if.w.wready   <= '0';
      axil_if.b.bvalid   <= '0';
      axil_if.b.bresp    <= "00";
      if axil_if.aw.awvalid = '1' and axil_if.w.wvalid = '1' then
        idx := to_integer(unsigned(axil_if.aw.awaddr(5 downto 2)));
        for i in 0 to 3 loop
          if axil_if.w.wstrb(i) = '1' then
            mem(idx)(8 * i + 7 downto 8 * i) <= axil_if.w.wdata(8 * i + 7 downto 8 * i);
          end if;
        end loop;
        axil_if.aw.awready <= '1';
        axil_if.w.wready   <= '1';
        axil_if.b.bvalid   <= '1';
      end if;
    end if;
  end process;
end architecture model;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_bfm_pkg.all;

entity tb_axil_bfm is
end entity tb_axil_bfm;

architecture sim of tb_axil_bfm is
  constant C_CLK_PERIOD : time := 8 ns;
  signal clk     : std_logic := '0';
  signal axil_if : t_axil_if_32 := init_axil_if_signals(32, 32);
  signal done    : boolean := false;
  constant C_CFG : t_bfm_config := C_BFM_CONFIG_DEFAULT;
begin
  clk <= not clk after C_CLK_PERIOD / 2 when not done;

  slave : entity work.axil_slave_model port map (clk => clk, axil_if => axil_if);

  p_main : process
    variable cfg : t_bfm_config := C_BFM_CONFIG_DEFAULT;
  begin
    cfg.clock_period := C_CLK_PERIOD;
    cfg.max_wait_cycles := 10;
    axil_write(x"00000004", x"CAFEF00D", clk, axil_if, cfg);
    axil_write(to_unsigned(8, 32), x"12345678", "0011", clk, axil_if);
    axil_write(addr_value => x"0000000C", data_value => x"0000_00FF", clk => clk,
               axil_if => axil_if, config => cfg);
    done <= true;
    wait;
  end process p_main;
end architecture sim;
