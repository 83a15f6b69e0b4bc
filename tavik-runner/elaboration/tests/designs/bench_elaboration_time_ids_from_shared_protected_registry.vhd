-- Constants of instances, generate bodies and blocks take identifiers from a shared registry at elaboration, in elaboration order; its name table grows by reallocation.
package id_pkg is
  type id_pt is protected
    impure function new_id(name : string) return natural;
    impure function name_of(id : natural) return string;
    impure function count return natural;
  end protected;
  shared variable ids : id_pt;
  impure function get_id(name : string) return natural;
end package;
package body id_pkg is
  type str_ptr is access string;
  type str_arr is array (natural range <>) of str_ptr;
  type str_arr_ptr is access str_arr;
  type id_pt is protected body
    variable names : str_arr_ptr := new str_arr(0 to 1);
    variable n : natural := 0;
    impure function new_id(name : string) return natural is
      variable bigger : str_arr_ptr;
    begin
      for i in 0 to n - 1 loop
        if names(i).all = name then return i; end if;
      end loop;
      if n > names'high then
        bigger := new str_arr(0 to names'length * 2 - 1);
        bigger(names'range) := names.all;
        deallocate(names);
        names := bigger;
      end if;
      names(n) := new string'(name);
      n := n + 1;
      return n - 1;
    end function;
    impure function name_of(id : natural) return string is begin return names(id).all; end function;
    impure function count return natural is begin return n; end function;
  end protected body;
  impure function get_id(name : string) return natural is
  begin
    return ids.new_id(name);
  end function;
end package body;

use work.id_pkg.all;
entity leaf is
  generic (tag : string);
end entity;
architecture a of leaf is
  constant MY_ID : natural := get_id(tag);
  constant PATH_ID : natural := get_id(leaf'path_name);
  signal s : natural := ids.count;
begin
  process
  begin
    wait for 1 ns;
    report "leaf " & tag & " id " & integer'image(MY_ID) & " path id " & integer'image(PATH_ID) & " s " & integer'image(s) &
           " path " & ids.name_of(PATH_ID);
    wait;
  end process;
end architecture;

use work.id_pkg.all;
entity mid is
  generic (tag : string; n : natural);
end entity;
architecture a of mid is
  constant MY_ID : natural := get_id(tag);
begin
  first : entity work.leaf generic map (tag => tag & ".first");
  g : for i in 1 to n generate
    constant GID : natural := get_id(tag & ".g" & integer'image(i));
  begin
    l : entity work.leaf generic map (tag => tag & ".l" & integer'image(i));
  end generate;
  shared_leaf : entity work.leaf generic map (tag => "common");
end architecture;

use work.id_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant TB_ID : natural := get_id("tb");
begin
  m1 : entity work.mid generic map (tag => "m1", n => 2);
  b : block
    constant B_ID : natural := get_id("block");
  begin
    m2 : entity work.mid generic map (tag => "m2", n => 1);
  end block;
  process
  begin
    wait for 2 ns;
    report "total ids " & integer'image(ids.count) & " tb " & integer'image(TB_ID);
    for i in 0 to ids.count - 1 loop
      report integer'image(i) & " = " & ids.name_of(i);
    end loop;
    wait;
  end process;
end architecture;
