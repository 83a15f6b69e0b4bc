-- A Wishbone-style fabric as open-source SoCs build it: records for the master and slave sides,
-- arrays of them as ports, an interconnect with a generic number of slaves decoding addresses with
-- std_match over bit-string patterns with '-', a register bank with byte enables and a RAM slave.
-- The slaves' components lie in the fabric's package; a configuration binds the banks into another
-- library with generic maps, and the RAM takes its default binding from the package's library.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wblib;
use wblib.wb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N_REGS : positive := 4;
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal req : wb_req_t := WB_REQ_IDLE;
  signal rsp : wb_rsp_t;
  signal ctrl_regs : std_ulogic_vector(N_REGS * 32 - 1 downto 0);
  signal done : boolean := false;

  component soc_top is
    generic (N_REGS : positive := 4);
    port (
      clk, rst  : in std_ulogic;
      m_req     : in wb_req_t;
      m_rsp     : out wb_rsp_t;
      ctrl_regs : out std_ulogic_vector(N_REGS * 32 - 1 downto 0));
  end component;
  for dut : soc_top use configuration work.soc_cfg;

  procedure wb_cycle(signal clk : in std_ulogic; signal req : out wb_req_t; signal rsp : in wb_rsp_t;
                     we : std_ulogic; addr : natural; data : std_ulogic_vector(31 downto 0);
                     sel : std_ulogic_vector(3 downto 0); result : out std_ulogic_vector(31 downto 0);
                     err : out std_ulogic) is
  begin
    req <= (cyc => '1', stb => '1', we => we, adr => to_slv(addr, 32), dat => data, sel => sel);
    loop
      wait until rising_edge(clk);
      exit when rsp.ack = '1' or rsp.err = '1';
    end loop;
    result := rsp.dat;
    err := rsp.err;
    req <= WB_REQ_IDLE;
    wait until rising_edge(clk);
  end procedure;
begin
  dut : soc_top
    generic map (N_REGS => N_REGS)
    port map (clk => clk, rst => rst, m_req => req, m_rsp => rsp, ctrl_regs => ctrl_regs);

  clk <= not clk after 5 ns when not done;

  stim : process
    variable d : std_ulogic_vector(31 downto 0);
    variable e : std_ulogic;
    variable errors : natural := 0;

    procedure write(addr : natural; data : std_ulogic_vector(31 downto 0);
                    sel : std_ulogic_vector(3 downto 0) := "1111") is
    begin
      wb_cycle(clk, req, rsp, '1', addr, data, sel, d, e);
      if e /= '0' then
        report "write to " & to_hstring(to_slv(addr, 16)) & " ended in error" severity error;
        errors := errors + 1;
      end if;
    end procedure;

    procedure check(addr : natural; expected : std_ulogic_vector(31 downto 0)) is
    begin
      wb_cycle(clk, req, rsp, '0', addr, x"00000000", "0000", d, e);
      if e /= '0' or d /= expected then
        report "read " & to_hstring(to_slv(addr, 16)) & " gave " & to_hstring(d) & ", expected "
          & to_hstring(expected) severity error;
        errors := errors + 1;
      end if;
    end procedure;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    -- control registers, whole words and single lanes
    write(16#000#, x"11223344");
    write(16#004#, x"AABBCCDD");
    write(16#004#, x"00EE0000", "0100");
    write(16#00C#, x"FFFFFFFF", "1001");
    check(16#000#, x"11223344");
    check(16#004#, x"AAEECCDD");
    check(16#008#, x"00000000");
    check(16#00C#, x"FF0000FF");
    assert ctrl_regs(63 downto 32) = x"AAEECCDD" report "register outputs out of step" severity error;
    -- the RAM behind the default binding
    for i in 0 to 7 loop
      write(16#100# + 4 * i, std_ulogic_vector(to_unsigned(i * 16#01010101#, 32)));
    end loop;
    write(16#108#, x"0000BEEF", "0011");
    for i in 7 downto 0 loop
      if i = 2 then
        check(16#100# + 4 * i, x"0202BEEF");
      else
        check(16#100# + 4 * i, std_ulogic_vector(to_unsigned(i * 16#01010101#, 32)));
      end if;
    end loop;
    -- the identification bank takes its reset value from the configuration
    check(16#200#, x"C0DE0001");
    check(16#204#, x"C0DE0001");
    check(16#208#, x"C0DE0001");
    check(16#20C#, x"DEADBEEF");
    -- nothing answers at 0x300
    wb_cycle(clk, req, rsp, '0', 16#300#, x"00000000", "0000", d, e);
    assert e = '1' report "unmapped access did not end in error" severity error;
    if e /= '1' then errors := errors + 1; end if;
    report "bus checks done, " & integer'image(errors) & " errors";
    assert errors = 0 severity failure;
    done <= true;
    wait;
  end process;
end architecture;
