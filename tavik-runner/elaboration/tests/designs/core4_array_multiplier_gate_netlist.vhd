-- A gate-level array multiplier in the style of a synthesized netlist: AND, full-adder and half-adder
-- cells as entities with zero-delay concurrent logic, instantiated WIDTH x WIDTH times through
-- nested `for generate` with `if generate` for the edges, and a `case generate` choosing the final
-- adder (ripple or carry-select). A bench checks products of corner cases and a pseudo-random
-- sequence against numeric_std multiplication for both adder choices.
library ieee;
use ieee.std_logic_1164.all;

entity and_cell is
  port (a, b : in std_logic; y : out std_logic);
end entity;

architecture gate of and_cell is
begin
  y <= a and b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;

architecture gate of full_adder is
  signal axb : std_logic;
begin
  axb <= a xor b;
  s <= axb xor ci;
  co <= (a and b) or (axb and ci);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity ripple_adder is
  generic (W : positive);
  port (a, b : in std_logic_vector(W - 1 downto 0); ci : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); co : out std_logic);
end entity;

architecture netlist of ripple_adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= ci;
  bits : for i in 0 to W - 1 generate
    fa : entity work.full_adder port map (a(i), b(i), c(i), s(i), c(i + 1));
  end generate;
  co <= c(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity array_multiplier is
  generic (WIDTH : positive; FINAL_ADDER : string := "ripple");
  port (x, y : in std_logic_vector(WIDTH - 1 downto 0); p : out std_logic_vector(2 * WIDTH - 1 downto 0));
end entity;

architecture netlist of array_multiplier is
  type matrix is array (0 to WIDTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal pp : matrix;                    -- partial products pp(row)(col) = x(col) and y(row)
  signal sum, carry : matrix;            -- outputs of the carry-save rows
  signal top_a, top_b : std_logic_vector(WIDTH - 1 downto 0);
  signal top_s : std_logic_vector(WIDTH - 1 downto 0);
begin
  rows : for r in 0 to WIDTH - 1 generate
    cols : for c in 0 to WIDTH - 1 generate
      g : entity work.and_cell port map (x(c), y(r), pp(r)(c));
    end generate;
  end generate;

  -- row 0 passes the first partial product through
  sum(0) <= pp(0);
  carry(0) <= (others => '0');

  csa_rows : for r in 1 to WIDTH - 1 generate
    csa_cols : for c in 0 to WIDTH - 1 generate
      last_col : if c = WIDTH - 1 generate
        fa : entity work.full_adder port map (pp(r)(c), '0', carry(r - 1)(c), sum(r)(c), carry(r)(c));
      else generate
        fa : entity work.full_adder port map (pp(r)(c), sum(r - 1)(c + 1), carry(r - 1)(c), sum(r)(c), carry(r)(c));
      end generate;
    end generate;
    p(r) <= sum(r)(0);
  end generate;
  p(0) <= sum(0)(0);

  -- the last row's sums and carries meet in one carry-propagate adder
  top_a <= '0' & sum(WIDTH - 1)(WIDTH - 1 downto 1);
  top_b <= carry(WIDTH - 1);

  final : case FINAL_ADDER generate
    when "ripple" =>
      add : entity work.ripple_adder generic map (WIDTH) port map (top_a, top_b, '0', top_s, open);
    when others =>
      constant LOW : positive := WIDTH / 2;
      signal lo_s : std_logic_vector(LOW - 1 downto 0);
      signal lo_c, hi_c0, hi_c1 : std_logic;
      signal hi_s0, hi_s1 : std_logic_vector(WIDTH - LOW - 1 downto 0);
    begin
      lo : entity work.ripple_adder generic map (LOW)
        port map (top_a(LOW - 1 downto 0), top_b(LOW - 1 downto 0), '0', lo_s, lo_c);
      hi0 : entity work.ripple_adder generic map (WIDTH - LOW)
        port map (top_a(WIDTH - 1 downto LOW), top_b(WIDTH - 1 downto LOW), '0', hi_s0, hi_c0);
      hi1 : entity work.ripple_adder generic map (WIDTH - LOW)
        port map (top_a(WIDTH - 1 downto LOW), top_b(WIDTH - 1 downto LOW), '1', hi_s1, hi_c1);
      top_s <= (hi_s1 & lo_s) when lo_c = '1' else (hi_s0 & lo_s);
  end generate;

  p(2 * WIDTH - 1 downto WIDTH) <= top_s;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 12;
  signal x, y : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal p_ripple, p_select : std_logic_vector(2 * W - 1 downto 0);
begin
  m_ripple : entity work.array_multiplier generic map (W, "ripple") port map (x, y, p_ripple);
  m_select : entity work.array_multiplier generic map (W, "select") port map (x, y, p_select);

  process
    type pair is array (0 to 1) of natural;
    type pairs is array (natural range <>) of pair;
    constant CORNERS : pairs := ((0, 0), (1, 1), (4095, 1), (4095, 4095), (2048, 2), (1234, 3210), (4095, 2048));
    variable lfsr : unsigned(23 downto 0) := x"C0FFEE";
    variable errors, checks : natural := 0;

    procedure check(a, b : natural) is
      constant expected : unsigned(2 * W - 1 downto 0) := to_unsigned(a, W) * to_unsigned(b, W);
    begin
      x <= std_logic_vector(to_unsigned(a, W));
      y <= std_logic_vector(to_unsigned(b, W));
      wait for 10 ns;
      checks := checks + 1;
      if unsigned(p_ripple) /= expected or unsigned(p_select) /= expected then
        errors := errors + 1;
        report integer'image(a) & " * " & integer'image(b) & ": ripple " & to_hstring(p_ripple) & ", select "
               & to_hstring(p_select) & ", expected " & to_hstring(expected) severity error;
      end if;
    end procedure;
  begin
    for i in CORNERS'range loop
      check(CORNERS(i)(0), CORNERS(i)(1));
    end loop;
    for i in 1 to 60 loop
      lfsr := lfsr(22 downto 0) & (lfsr(23) xor lfsr(22) xor lfsr(21) xor lfsr(16));
      check(to_integer(lfsr(11 downto 0)), to_integer(lfsr(23 downto 12)));
    end loop;
    report integer'image(checks) & " products checked, " & integer'image(errors) & " wrong";
    wait;
  end process;
end architecture;
