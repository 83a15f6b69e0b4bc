-- Components bound through a configuration declaration over a two-level hierarchy, with configuration
-- specifications, aliases of objects, types and subprograms, and a context declaration.
library ieee;
context ieee.ieee_std_context;

entity half_adder is
  port (a, b : in std_logic; s, c : out std_logic);
end entity half_adder;

architecture dataflow of half_adder is
begin
  s <= a xor b;
  c <= a and b;
end architecture dataflow;

architecture gates of half_adder is
begin
  s <= (a and not b) or (not a and b);
  c <= not (not a or not b);
end architecture gates;

library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, cin : in std_logic; s, cout : out std_logic);
end entity full_adder;

architecture structural of full_adder is
  component half_adder is
    port (a, b : in std_logic; s, c : out std_logic);
  end component half_adder;
  signal s1, c1, c2 : std_logic;
  for ha1 : half_adder use entity work.half_adder(dataflow);
begin
  ha1 : half_adder port map (a => a, b => b, s => s1, c => c1);
  ha2 : component half_adder port map (a => s1, b => cin, s => s, c => c2);
  cout <= c1 or c2;
end architecture structural;

library ieee;
use ieee.std_logic_1164.all;

entity ripple_adder is
  generic (N : positive := 4);
  port (
    x, y : in std_logic_vector(N - 1 downto 0);
    sum : out std_logic_vector(N - 1 downto 0);
    carry : out std_logic
  );
end entity ripple_adder;

architecture structural of ripple_adder is
  component full_adder is
    port (a, b, cin : in std_logic; s, cout : out std_logic);
  end component;
  signal carries : std_logic_vector(N downto 0);
  alias carry_in : std_logic is carries(0);
  alias msb_carry is carries(N);
begin
  carry_in <= '0';
  stages : for i in 0 to N - 1 generate
    stage : full_adder port map (a => x(i), b => y(i), cin => carries(i), s => sum(i), cout => carries(i + 1));
  end generate stages;
  carry <= msb_carry;
end architecture structural;

configuration ripple_gates of ripple_adder is
  for structural
    for stages
      for stage : full_adder
        use entity work.full_adder(structural);
        for structural
          for ha2 : half_adder
            use entity work.half_adder(gates);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration ripple_gates;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb_adder is
end entity tb_adder;

architecture test of tb_adder is
  signal x, y, sum : std_logic_vector(3 downto 0);
  signal carry : std_logic;
  subtype nibble is unsigned(3 downto 0);
  alias to_nibble is to_unsigned [natural, natural return unsigned];
  alias bits is ieee.std_logic_1164.std_logic_vector;
begin
  dut : configuration work.ripple_gates port map (x => x, y => y, sum => sum, carry => carry);

  check : process is
    variable expected : unsigned(4 downto 0);
    variable v : bits(3 downto 0);
  begin
    for i in 0 to 15 loop
      for j in 0 to 15 loop
        x <= std_logic_vector(to_nibble(i, 4));
        y <= std_logic_vector(to_nibble(j, 4));
        wait for 1 ns;
        expected := resize(nibble'(to_nibble(i, 4)), 5) + j;
        v := sum;
        assert unsigned(v) = expected(3 downto 0) and carry = expected(4)
          report "sum of " & integer'image(i) & " and " & integer'image(j) severity error;
      end loop;
    end loop;
    wait;
  end process check;
end architecture test;
