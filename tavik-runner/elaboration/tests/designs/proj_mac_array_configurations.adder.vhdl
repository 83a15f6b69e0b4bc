library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8);
  port (
    a, b : in unsigned(W - 1 downto 0);
    cin  : in std_logic;
    s    : out unsigned(W - 1 downto 0);
    cout : out std_logic);
end entity;

-- Bit by bit, each carry from the one before.
architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  assert false report "adder(ripple) at " & adder'path_name severity note;
  c(0) <= cin;
  bits : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
end architecture;

-- Carries from generate and propagate terms, four bits a group.
architecture lookahead of adder is
begin
  assert false report "adder(lookahead) at " & adder'path_name severity note;
  process (a, b, cin)
    variable g, p : std_logic_vector(W - 1 downto 0);
    variable c : std_logic_vector(W downto 0);
  begin
    g := std_logic_vector(a and b);
    p := std_logic_vector(a xor b);
    c(0) := cin;
    for i in 0 to W - 1 loop
      c(i + 1) := g(i) or (p(i) and c(i));
    end loop;
    s <= unsigned(p xor c(W - 1 downto 0));
    cout <= c(W);
  end process;
end architecture;
