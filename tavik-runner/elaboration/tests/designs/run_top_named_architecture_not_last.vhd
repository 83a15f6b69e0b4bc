library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 4);
  port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
end entity;

-- Ripple-carry adder built from full-adder equations.
architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= cin;
  bits : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
end architecture;

-- The same adder written with numeric_std.
architecture behav of adder is
  signal sum : unsigned(W downto 0);
begin
  sum <= resize(unsigned(a), W + 1) + resize(unsigned(b), W + 1) + ("" & cin);
  s <= std_logic_vector(sum(W - 1 downto 0));
  cout <= sum(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (W : positive := 4);
end entity;

-- Checks every pair of operands against the numeric_std sum.
architecture exhaustive of tb is
  signal a, b, s : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal cin, cout : std_logic := '0';
begin
  dut : entity work.adder(ripple) generic map (W) port map (a, b, cin, s, cout);
  process
    variable expected : unsigned(W downto 0);
    variable errors : natural := 0;
  begin
    for x in 0 to 2 ** W - 1 loop
      for y in 0 to 2 ** W - 1 loop
        for c in 0 to 1 loop
          a <= std_logic_vector(to_unsigned(x, W));
          b <= std_logic_vector(to_unsigned(y, W));
          cin <= '1' when c = 1 else '0';
          wait for 1 ns;
          expected := to_unsigned(x + y + c, W + 1);
          if cout & s /= std_logic_vector(expected) then
            errors := errors + 1;
            report "mismatch " & integer'image(x) & "+" & integer'image(y) & "+" & integer'image(c)
              severity error;
          end if;
        end loop;
      end loop;
    end loop;
    report "exhaustive: " & integer'image(2 ** (2 * W + 1)) & " cases, " & integer'image(errors) & " errors";
    std.env.finish(errors);
  end process;
end architecture;

-- A short smoke test of the behavioural adder; the last architecture, so the default one.
architecture smoke of tb is
  signal a, b, s : std_logic_vector(W - 1 downto 0);
  signal cin, cout : std_logic;
begin
  dut : entity work.adder(behav) generic map (W) port map (a, b, cin, s, cout);
  process
  begin
    a <= (others => '1');
    b <= (0 => '1', others => '0');
    cin <= '0';
    wait for 1 ns;
    report "smoke: " & to_string(cout & s);
    wait;
  end process;
end architecture;
