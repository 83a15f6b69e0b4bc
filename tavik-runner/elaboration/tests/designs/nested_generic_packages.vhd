package outer is
  package gen is
    generic (n : integer);
    constant twice : integer := 2 * n;
    function plus_one return integer;
  end package;
  package g5 is new gen generic map (n => 5);
end package;

package body outer is
  package body gen is
    function plus_one return integer is
    begin
      return n + 1;
    end function;
  end package body;
end package body;

entity tb is end entity;
architecture a of tb is
  package local is
    generic (type t; v : t);
    constant val : t := v;
  end package;
  package local_int is new local generic map (t => integer, v => 9);
  package local_bool is new local generic map (t => boolean, v => true);
  package g7 is new work.outer.gen generic map (n => 7);
begin
  process begin
    report "g5 " & integer'image(work.outer.g5.twice) & " " & integer'image(work.outer.g5.plus_one);
    report "g7 " & integer'image(g7.twice) & " " & integer'image(g7.plus_one);
    report "local " & integer'image(local_int.val) & " " & boolean'image(local_bool.val);
    wait;
  end process;
end architecture;
