-- Forcing a DUT from the test bench through external names: `force in` on an input port seen by the
-- DUT only, `force out` on an output port, whose driving value also reaches the test bench's actual,
-- a forced internal signal with the default force mode, and the release of each.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter8 is
  port (clk, en : in std_logic; q : out unsigned(7 downto 0));
end entity counter8;

architecture rtl of counter8 is
  signal cnt : unsigned(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      cnt <= cnt + 1;
    end if;
  end process;
  q <= cnt;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk  : std_logic := '0';
  signal en   : std_logic := '0';
  signal q    : unsigned(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.counter8 port map (clk => clk, en => en, q => q);

  test : process
    alias dut_en  is <<signal .tb.dut.en : std_logic>>;
    alias dut_q   is <<signal .tb.dut.q : unsigned(7 downto 0)>>;
    alias dut_cnt is <<signal .tb.dut.cnt : unsigned(7 downto 0)>>;
    procedure show(tag : string) is
    begin
      report tag & ": tb en " & std_logic'image(en) & " dut en " & std_logic'image(dut_en) & ", q "
        & to_string(to_integer(q)) & " dut q " & to_string(to_integer(dut_q)) & " cnt "
        & to_string(to_integer(dut_cnt));
    end procedure;
  begin
    wait for 22 ns;
    show("idle");
    dut_en <= force in '1';
    wait for 30 ns;
    show("en forced in");
    dut_en <= release in;
    wait for 20 ns;
    show("en released");
    dut_q <= force out x"AA";
    en <= '1';
    wait for 20 ns;
    show("q forced out");
    dut_q <= release out;
    wait for 1 ns;
    show("q released");
    dut_cnt <= force x"F0";
    wait for 20 ns;
    show("cnt forced");
    dut_cnt <= release;
    wait for 20 ns;
    show("cnt released");
    stop <= true;
    wait;
  end process;
end architecture sim;
