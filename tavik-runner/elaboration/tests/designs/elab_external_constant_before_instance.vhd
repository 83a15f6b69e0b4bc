-- Processes and a concurrent assertion of a block that read constants and generics of an instance written
-- after the block through external names, directly and through aliases of the block: in expressions, a
-- loop bound, the subtype and the initial value of a variable, a constant of the process and a case
-- selector, with a string and a bit vector among them, in each instance of an entity that holds both.
entity sub is
  generic (g : integer);
end entity;
architecture a of sub is
  constant k : integer := g * 2;
  constant name : string := "sub" & integer'image(g);
  constant bits : bit_vector(0 to 2) := "101";
  constant step : time := 3 ns;
begin
end architecture;

entity wrap is
  generic (g : integer);
end entity;
architecture a of wrap is
begin
  b : block
    alias kc is <<constant ^.u.k : integer>>;
    alias bits is <<constant ^.u.bits : bit_vector(0 to 2)>>;
  begin
    reader : process
      subtype index is integer range 0 to kc;
      variable cells : bit_vector(1 to kc) := (others => '1');
      variable last : index := index'high;
      constant twice : integer := kc * 2;
    begin
      report "wrap " & integer'image(g) & " k " & integer'image(kc) & " name " & <<constant ^.u.name : string>>
        & " g " & integer'image(<<constant ^.u.g : integer>>) & " cells " & integer'image(cells'length)
        & " last " & integer'image(last) & " twice " & integer'image(twice) & " bits " & to_string(bits)
        & " bits(1) " & bit'image(bits(1));
      for i in 1 to kc loop
        wait for <<constant ^.u.step : time>>;
      end loop;
      case kc is
        when 6 => report "wrap " & integer'image(g) & " six at " & time'image(now);
        when others => report "wrap " & integer'image(g) & " other at " & time'image(now);
      end case;
      wait;
    end process;
    check : assert kc /= 6 report "k is six in " & wrap'path_name severity note;
  end block;
  u : entity work.sub generic map (g);
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  w1 : entity work.wrap generic map (3);
  g : for i in 1 to 2 generate
    w : entity work.wrap generic map (i);
  end generate;
end architecture;
