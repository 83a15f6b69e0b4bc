library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity regfile is
  generic (XLEN : positive := 32; NREGS : positive := 32);
  port (
    clk    : in  std_ulogic;
    we     : in  std_ulogic;
    waddr  : in  std_ulogic_vector(4 downto 0);
    wdata  : in  std_logic_vector(XLEN - 1 downto 0);
    raddr1 : in  std_ulogic_vector(4 downto 0);
    raddr2 : in  std_ulogic_vector(4 downto 0);
    rdata1 : out std_ulogic_vector(XLEN - 1 downto 0);
    rdata2 : out std_ulogic_vector(XLEN - 1 downto 0));
end entity;

architecture rtl of regfile is
  type regs_t is array (0 to NREGS - 1) of std_ulogic_vector(XLEN - 1 downto 0);
  signal regs : regs_t := (others => (others => '0'));

  function rd(r : regs_t; a : std_ulogic_vector; we : std_ulogic; wa : std_ulogic_vector;
              wd : std_ulogic_vector) return std_ulogic_vector is
  begin
    if or a = '0' then
      return (wd'range => '0');
    elsif we = '1' and a = wa then
      return wd;   -- write-first forwarding
    else
      return r(to_integer(unsigned(a)));
    end if;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and (or waddr) = '1' then
        regs(to_integer(unsigned(waddr))) <= wdata;
      end if;
    end if;
  end process;
  rdata1 <= rd(regs, raddr1, we, waddr, wdata);
  rdata2 <= rd(regs, raddr2, we, waddr, wdata);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal we : std_ulogic := '0';
  signal waddr, raddr1, raddr2 : std_ulogic_vector(4 downto 0) := (others => '0');
  signal wdata : std_logic_vector(31 downto 0) := (others => '0');
  signal rdata1, rdata2 : std_ulogic_vector(31 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.regfile
    port map (clk => clk, we => we, waddr => waddr, wdata => wdata, raddr1 => raddr1,
              raddr2 => raddr2, rdata1 => rdata1, rdata2 => rdata2);
  process
    variable errors : natural := 0;
  begin
    for i in 0 to 7 loop
      wait until falling_edge(clk);
      we <= '1';
      waddr <= std_ulogic_vector(to_unsigned(i, 5));
      wdata <= std_logic_vector(to_unsigned(16#100# + i * 3, 32));
    end loop;
    wait until falling_edge(clk);
    we <= '1';
    waddr <= 5x"09";
    wdata <= x"DEADBEEF";
    raddr1 <= 5x"09";
    raddr2 <= 5x"03";
    wait for 1 ns;
    report "fwd " & to_hstring(rdata1) & " r3 " & to_hstring(rdata2);
    if rdata1 /= x"DEADBEEF" then errors := errors + 1; end if;
    wait until falling_edge(clk);
    we <= '0';
    raddr1 <= 5x"00";
    raddr2 <= 5x"07";
    wait for 1 ns;
    report "r0 " & to_hstring(rdata1) & " r7 " & to_hstring(rdata2);
    if rdata1 /= x"00000000" or rdata2 /= x"00000115" then errors := errors + 1; end if;
    raddr1 <= 5x"09";
    wait for 1 ns;
    report "r9 " & to_hstring(rdata1);
    assert errors = 0 report "errors " & integer'image(errors) severity failure;
    done <= true;
    wait;
  end process;
end architecture;
