-- Blocks with generic types, subprograms and packages in their generic clauses, given other actuals in
-- each block of a generate statement.
package scale_pkg is
  generic (constant factor : integer);
  function scale(x : integer) return integer;
end;
package body scale_pkg is
  function scale(x : integer) return integer is begin return x * factor; end;
end;
entity tb is end;
architecture a of tb is
  package by3 is new work.scale_pkg generic map (factor => 3);
  package by5 is new work.scale_pkg generic map (factor => 5);
  function twice(x : integer) return integer is begin return 2 * x; end;
  function negate(x : integer) return integer is begin return -x; end;
  function pick(i : integer) return integer is begin return i; end;
begin
  single : block
    generic (function f(x : integer) return integer; type t; constant init : t);
    generic map (f => twice, t => character, init => 'q');
    signal s : t := init;
  begin
    process begin
      report "single f(21)=" & integer'image(f(21)) & " s=init " & boolean'image(s = init);
      wait;
    end process;
  end block;
  g : for i in 1 to 2 generate
    b : block
      generic (type word_t; constant ones : word_t; function img(x : word_t) return string;
               function f(x : integer) return integer; package sp is new work.scale_pkg generic map (<>));
      generic map (word_t => bit_vector(i downto 0), ones => (others => '1'), img => to_string, f => negate,
                   sp => by3);
      signal w : word_t;
    begin
      process begin
        w <= ones;
        wait for 1 ns;
        report "g(" & integer'image(i) & ") w=" & img(w) &
               " f(i)=" & integer'image(f(i)) & " scale(i)=" & integer'image(sp.scale(i));
        wait;
      end process;
    end block;
  end generate;
  h : for i in 1 to 2 generate
    b : block
      generic (package sp is new work.scale_pkg generic map (<>));
      generic map (sp => by5);
    begin
      assert false report "h(" & integer'image(i) & ") scale(i)=" & integer'image(sp.scale(i)) severity note;
    end block;
  end generate;
end;
