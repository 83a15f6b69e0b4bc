-- Composite generics of instances through generic maps: strings, vectors whose unconstrained formals take
-- the bounds of their actuals, a vector whose subtype reads a generic before it, records, an array of
-- integers, a component's generics with a default of their own, a recursive entity that grows its vector
-- at each level, and the generics of a block.
package types is
  type point is record
    x, y : integer;
    name : string(1 to 2);
  end record;
  type int_array is array (natural range <>) of integer;
end package;

use work.types.all;

entity leaf is
  generic (
    TXT : string;
    V : bit_vector;
    N : natural := 4;
    W : bit_vector(N - 1 downto 0) := (others => '1');
    P : point := (0, 0, "--");
    A : int_array := (1, 2, 3));
end entity;

architecture a of leaf is
  constant SUM : integer := A(A'left) + A(A'right);
begin
  process
  begin
    report TXT & " v=" & to_string(V) & " " & integer'image(V'left) & ":" & integer'image(V'right) &
      " w=" & to_string(W) & " p=" & integer'image(P.x) & "," & integer'image(P.y) & P.name &
      " a'length=" & integer'image(A'length) & " sum=" & integer'image(SUM);
    wait;
  end process;
end architecture;

use work.types.all;

entity chain is
  generic (DEPTH : natural; PATTERN : bit_vector);
end entity;

architecture rec of chain is
begin
  more : if DEPTH > 0 generate
    inner : entity work.chain generic map (DEPTH => DEPTH - 1, PATTERN => PATTERN & '0');
  end generate;
  last : if DEPTH = 0 generate
    assert false report "chain end " & to_string(PATTERN) severity note;
  end generate;
end architecture;

use work.types.all;

entity tb is
end entity;

architecture sim of tb is
  constant BITS : bit_vector(7 downto 0) := "11001010";
  constant ORIGIN : point := (3, 4, "ab");
  component leaf is
    generic (TXT : string; V : bit_vector; N : natural := 4; P : point := (9, 9, "cc"));
  end component;
begin
  u1 : entity work.leaf generic map (TXT => "u1", V => "0110");
  u2 : entity work.leaf generic map (TXT => "u" & "2", V => BITS(7 downto 4), N => 2, W => "01", P => ORIGIN,
                                     A => (5 => 10, 6 => 20));
  u3 : entity work.leaf generic map (TXT => "u3", V => BITS, P => (x => 1, y => ORIGIN.y, name => "cd"));
  u4 : leaf generic map (TXT => "u4", V => not BITS(3 downto 0), N => 3);
  c : entity work.chain generic map (DEPTH => 2, PATTERN => "1");
  b : block
    generic (S : string; Q : point);
    generic map (S => "blk" & ORIGIN.name, Q => ORIGIN);
  begin
    assert false report S & integer'image(Q.x + Q.y) & integer'image(S'right) severity note;
  end block;
end architecture;
