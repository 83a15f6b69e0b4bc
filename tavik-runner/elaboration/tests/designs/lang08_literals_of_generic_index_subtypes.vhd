library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (N : positive := 4; LO : natural := 2);
end entity;
architecture a of leaf is
  type word is array (N - 1 downto 0) of bit;
  subtype idx is integer range LO to LO + N - 1;
  type vec is array (idx range <>) of std_logic;
  type uvec is array (natural range LO to LO + 7) of std_logic;
  constant c : word := (0 => '1', others => '0');
  constant k : vec := "101";
  constant m : vec := ('1', '0');
  constant u : uvec := x"A5";
  constant z : vec := "";
begin
  process begin
    report "c " & integer'image(c'left) & " k " & integer'image(k'left) & integer'image(k'right) & " m " & integer'image(m'left)
      & " u " & integer'image(u'left) & std_logic'image(u(LO)) & " z " & integer'image(z'length) & " " & bit'image(c(0));
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture sim of tb is
begin
  u1: entity work.leaf;
  u2: entity work.leaf generic map (N => 8, LO => 10);
end architecture;
