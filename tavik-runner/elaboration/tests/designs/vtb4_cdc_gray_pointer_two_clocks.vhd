-- Two unrelated clocks (23 ns and 7 ns) and a gray-coded counter carried across with a two-flop
-- synchronizer: the bench checks in the receiving domain that the synchronized value only ever moves
-- by one gray step (one bit changes), converts it back to binary and checks it never runs ahead of the
-- source; 'last_event tells how long ago the source clock moved.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk_a, clk_b : std_logic := '0';
  signal count_a : unsigned(4 downto 0) := (others => '0');
  signal gray_a, sync1, sync2 : std_logic_vector(4 downto 0) := (others => '0');
  signal running : boolean := true;

  function to_gray(b : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(b xor shift_right(b, 1));
  end function;

  function from_gray(g : std_logic_vector) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function bits_changed(a, b : std_logic_vector) return natural is
    variable n : natural := 0;
    variable d : std_logic_vector(a'range) := a xor b;
  begin
    for i in d'range loop
      n := n + boolean'pos(d(i) = '1');
    end loop;
    return n;
  end function;
begin
  clk_a <= not clk_a after 11.5 ns when running;
  clk_b <= not clk_b after 3.5 ns when running;

  source : process (clk_a)
  begin
    if rising_edge(clk_a) then
      count_a <= count_a + 1;
      gray_a <= to_gray(count_a + 1);
    end if;
  end process;

  sync : process (clk_b)
  begin
    if rising_edge(clk_b) then
      sync1 <= gray_a;
      sync2 <= sync1;
    end if;
  end process;

  check : process
    variable prev : std_logic_vector(4 downto 0) := (others => '0');
    variable steps, holds, jumps : natural := 0;
    variable since_a : time;
  begin
    for i in 1 to 40 loop
      wait until rising_edge(clk_b);
      since_a := clk_a'last_event;
      wait for 0 ns;
      wait for 0 ns;
      case bits_changed(prev, sync2) is
        when 0 => holds := holds + 1;
        when 1 => steps := steps + 1;
        when others =>
          jumps := jumps + 1;
          report "gray jump " & to_string(prev) & " -> " & to_string(sync2) severity error;
      end case;
      assert from_gray(sync2) <= count_a or count_a < 8
        report "synchronized value ahead of the source" severity error;
      prev := sync2;
    end loop;
    report "after 40 edges of clk_b: steps " & integer'image(steps) & " holds " & integer'image(holds) &
      " jumps " & integer'image(jumps) & ", source " & integer'image(to_integer(count_a)) & " synchronized " &
      integer'image(to_integer(from_gray(sync2))) & " (gray " & to_string(sync2) & ")";
    report "clk_a moved " & time'image(since_a) & " before the last clk_b edge at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
