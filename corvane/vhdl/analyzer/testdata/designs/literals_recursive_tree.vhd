-- Literal forms (based, exponent, bit strings with length and sign) and a recursive adder tree
-- instantiating its own entity under an if-generate.
package lits_pkg is
  constant A : integer := 16#7FFF_FFFF#;
  constant B : integer := 2#1#E10;
  constant C : real := 1.0E+3 + 0.5e-2 + 16#F.F#E1 + 8#7.0#e-1;
  constant D : integer := 1E3 + 1e0 + 16#ff# + 16#FF#;
  constant E : time := 1.5 ns + 2 ps + 16#A# fs;
  constant F : bit_vector := B"1010_1010" & O"17" & X"aB" & b"" & 12SX"F0" & 6UO"7";
  constant G : string := "ab""cd" & "%" & "";
  constant H : character := ''';
  constant I : integer := -2147483648;
  constant J : real := -1.0e308;
  constant K : integer := 1_2_3;
  constant L : bit_vector(7 downto 0) := 8D"255";
  constant M : bit_vector(0 to 3) := 4B"10_10";
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity adder_tree is
  generic (N : positive := 8; W : positive := 8);
  port (din : in std_logic_vector(N * W - 1 downto 0); sum : out unsigned(W + 7 downto 0));
end;
architecture recursive of adder_tree is
  component adder_tree is
    generic (N : positive := 8; W : positive := 8);
    port (din : in std_logic_vector(N * W - 1 downto 0); sum : out unsigned(W + 7 downto 0));
  end component;
  signal left_sum, right_sum : unsigned(W + 7 downto 0);
begin
  leaf : if N = 1 generate
    sum <= resize(unsigned(din), sum'length);
  else generate
    constant NL : positive := N / 2;
  begin
    l : entity work.adder_tree
      generic map (N => NL, W => W)
      port map (din => din(NL * W - 1 downto 0), sum => left_sum);
    r : adder_tree
      generic map (N => N - NL, W => W)
      port map (din => din(N * W - 1 downto NL * W), sum => right_sum);
    sum <= left_sum + right_sum;
  end generate;
end;
