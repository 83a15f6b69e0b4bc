-- Protocol checkers written as procedures with signal parameters and called as concurrent statements, as
-- checker libraries provide them: one-hot state, a request that must be acknowledged within a number of
-- cycles, a signal that must stay stable while enabled, and an implication between two conditions; each
-- checker counts its violations in a shared protected counter read at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package checkers_pkg is
  type counter_t is protected
    procedure add(name : string);
    impure function total return natural;
  end protected;
  shared variable violations : counter_t;

  procedure check_one_hot(signal clk : in std_logic; signal v : in std_logic_vector; name : string);
  procedure check_ack_within(signal clk : in std_logic; signal req, ack : in std_logic; cycles : positive;
                             name : string);
  procedure check_stable_while(signal clk : in std_logic; signal en : in std_logic;
                               signal d : in std_logic_vector; name : string);
  procedure check_implication(signal clk : in std_logic; signal a, b : in boolean; name : string);
end package;

package body checkers_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure add(name : string) is
    begin
      n := n + 1;
      report name & " violated (" & integer'image(n) & ")" severity error;
    end procedure;
    impure function total return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure check_one_hot(signal clk : in std_logic; signal v : in std_logic_vector; name : string) is
    variable ones : natural;
  begin
    if rising_edge(clk) then
      ones := 0;
      for i in v'range loop
        if v(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      if ones /= 1 then
        violations.add(name & ": " & to_string(v) & " at " & time'image(now));
      end if;
    end if;
  end procedure;

  procedure check_ack_within(signal clk : in std_logic; signal req, ack : in std_logic; cycles : positive;
                             name : string) is
    variable waited : natural;
  begin
    loop
      wait until rising_edge(clk) and req = '1';
      waited := 0;
      while ack /= '1' loop
        waited := waited + 1;
        if waited > cycles then
          violations.add(name & ": no ack within " & integer'image(cycles) & " cycles of " & time'image(now));
          exit;
        end if;
        wait until rising_edge(clk);
      end loop;
      wait until rising_edge(clk) and req = '0';
    end loop;
  end procedure;

  procedure check_stable_while(signal clk : in std_logic; signal en : in std_logic;
                               signal d : in std_logic_vector; name : string) is
  begin
    if rising_edge(clk) and en = '1' and en'last_event > 0 ns and d'last_event < 9 ns then
      violations.add(name & ": changed to " & to_hstring(d) & " while enabled");
    end if;
  end procedure;

  procedure check_implication(signal clk : in std_logic; signal a, b : in boolean; name : string) is
  begin
    if falling_edge(clk) and a and not b then
      violations.add(name);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.checkers_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal state : std_logic_vector(3 downto 0) := "0001";
  signal req, ack, en : std_logic := '0';
  signal d : std_logic_vector(7 downto 0) := x"00";
  signal full, stalled : boolean := false;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  one_hot : check_one_hot(clk, state, "state one-hot");
  ack_check : check_ack_within(clk, req, ack, 3, "req/ack");
  stable_check : check_stable_while(clk, en, d, "data stable");
  full_stalls : check_implication(clk, full, stalled, "full implies stalled");

  stimulus : process
    procedure tick(n : positive := 1) is
    begin
      for i in 1 to n loop
        wait until falling_edge(clk);
      end loop;
    end procedure;
  begin
    tick;
    state <= "0010";
    tick;
    state <= "0110";
    tick;
    state <= "1000";
    req <= '1';
    tick(2);
    ack <= '1';
    tick;
    req <= '0';
    ack <= '0';
    tick;
    req <= '1';
    tick(6);
    req <= '0';
    en <= '1';
    d <= x"11";
    tick(2);
    d <= x"22";
    tick;
    en <= '0';
    full <= true;
    stalled <= true;
    tick;
    stalled <= false;
    tick;
    full <= false;
    state <= "0000";
    tick;
    report "violations " & integer'image(violations.total);
    running <= false;
    wait;
  end process;
end architecture;
