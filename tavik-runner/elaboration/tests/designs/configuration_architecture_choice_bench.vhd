library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0); c : out std_logic);
  constant LABEL_W : natural := W;
begin
  width_check : assert W <= 16 report "adder too wide" severity failure;
  passive_watch : process (a, b)
  begin
    if a'event and is_x(std_logic_vector(a)) then
      report "adder input a has metavalues at " & time'image(now) severity warning;
    end if;
  end process;
end entity;

architecture ripple of adder is
begin
  process (all)
    variable carry : std_logic;
    variable r : unsigned(W - 1 downto 0);
  begin
    carry := '0';
    for i in 0 to W - 1 loop
      r(i) := a(i) xor b(i) xor carry;
      carry := (a(i) and b(i)) or (carry and (a(i) xor b(i)));
    end loop;
    s <= r;
    c <= carry;
  end process;
end architecture;

architecture behave of adder is
  signal wide : unsigned(W downto 0);
begin
  wide <= resize(a, W + 1) + b;
  s <= wide(W - 1 downto 0);
  c <= wide(W);
end architecture;

architecture broken of adder is
begin
  s <= a or b;
  c <= '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_bench is
end entity;

architecture bench of adder_bench is
  component adder is
    generic (W : positive := 8);
    port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0); c : out std_logic);
  end component;
  signal a, b, s1, s2, s3 : unsigned(7 downto 0) := (others => '0');
  signal c1, c2, c3 : std_logic;
begin
  u_ripple : adder port map (a, b, s1, c1);
  u_behave : adder port map (a, b, s2, c2);
  u_other  : adder port map (a, b, s3, c3);

  process
    type pair_t is array (0 to 1) of natural;
    type pairs_t is array (natural range <>) of pair_t;
    constant cases : pairs_t := ((1, 2), (200, 100), (255, 1), (15, 240), (85, 170));
  begin
    a <= (others => 'X');
    wait for 1 ns;
    for i in cases'range loop
      a <= to_unsigned(cases(i)(0), 8);
      b <= to_unsigned(cases(i)(1), 8);
      wait for 1 ns;
      report integer'image(cases(i)(0)) & "+" & integer'image(cases(i)(1))
        & " ripple " & integer'image(to_integer(s1)) & "/" & std_logic'image(c1)
        & " behave " & integer'image(to_integer(s2)) & "/" & std_logic'image(c2)
        & " other " & integer'image(to_integer(s3)) & "/" & std_logic'image(c3);
      assert s1 = s2 and c1 = c2 report "ripple and behave disagree" severity error;
    end loop;
    wait;
  end process;
end architecture;

configuration tb of adder_bench is
  for bench
    for u_ripple : adder
      use entity work.adder(ripple);
    end for;
    for u_behave : adder
      use entity work.adder(behave);
    end for;
    for others : adder
      use entity work.adder(broken) generic map (W => 8);
    end for;
  end for;
end configuration;
