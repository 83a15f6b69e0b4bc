library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library dp;
use dp.dp_pkg.all;

entity tb is
  generic (N : positive := 4; ROUNDS : positive := 50);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  signal a, b : word_array(0 to N - 1) := (others => (others => '0'));
  signal acc_fast, acc_mixed : acc_array(0 to N - 1);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  fast : configuration dp.array_fast port map (clk => clk, clr => clr, a => a, b => b, acc => acc_fast);
  mixed : configuration dp.array_mixed port map (clk => clk, clr => clr, a => a, b => b, acc => acc_mixed);

  process
    variable x : unsigned(15 downto 0) := x"ACE1";
    variable expected : acc_array(0 to N - 1) := (others => (others => '0'));
    variable mismatches : natural := 0;
  begin
    wait until rising_edge(clk);
    clr <= '0';
    for r in 1 to ROUNDS loop
      for i in 0 to N - 1 loop
        x := x(14 downto 0) & (x(15) xor x(13) xor x(12) xor x(10));
        a(i) <= x(7 downto 0);
        b(i) <= x(15 downto 8);
        expected(i) := expected(i) + x(7 downto 0) * x(15 downto 8);
      end loop;
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in 0 to N - 1 loop
        if acc_fast(i) /= expected(i) or acc_mixed(i) /= expected(i) then
          mismatches := mismatches + 1;
        end if;
      end loop;
    end loop;
    for i in 0 to N - 1 loop
      report "lane " & integer'image(i) & ": " & integer'image(to_integer(acc_fast(i))) & " " &
        integer'image(to_integer(acc_mixed(i)));
    end loop;
    report integer'image(mismatches) & " mismatches after " & integer'image(ROUNDS) & " rounds";
    done <= true;
    wait;
  end process;
end architecture;
