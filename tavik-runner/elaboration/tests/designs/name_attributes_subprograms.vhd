-- 'PATH_NAME and 'INSTANCE_NAME inside subprograms: of an architecture (called from two instances and from
-- a generate body), of a package, of a protected type of an architecture, and of a generate body, naming
-- their own objects and those of the instance that calls them.
package names is
  procedure show(tag : string);
  constant limit : natural := 3;
end package;

package body names is
  procedure show(tag : string) is
    variable depth : natural := 0;
  begin
    report tag & " " & limit'path_name & " " & limit'instance_name;
    report tag & " " & depth'path_name & " " & tag'instance_name;
  end procedure;
end package body;

use work.names.all;

entity leaf is
end entity;

architecture rtl of leaf is
  signal s : bit;

  impure function describe(tag : string) return string is
    variable v : bit;
  begin
    return tag & " " & s'path_name & " | " & s'instance_name & " | " & v'path_name & " | " & v'instance_name;
  end function;

  procedure tell is
  begin
    report "tell " & s'path_name & " " & leaf'path_name & " " & rtl'instance_name;
  end procedure;

  type box is protected
    procedure show;
  end protected;

  type box is protected body
    procedure show is
    begin
      report "box " & s'path_name & " " & s'instance_name;
    end procedure;
  end protected body;

  shared variable b : box;
begin
  process
  begin
    report describe("p");
    tell;
    show("pkg");
    b.show;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  signal top_s : bit;

  impure function top_name return string is
  begin
    return top_s'path_name & " " & top_s'instance_name;
  end function;
begin
  u1 : entity work.leaf;
  u2 : entity work.leaf;
  g : for i in 0 to 1 generate
    signal gs : bit;

    impure function gname return string is
    begin
      return gs'path_name & " " & gs'instance_name & " " & top_name;
    end function;
  begin
    u : entity work.leaf;
    process
    begin
      wait for 1 ns;
      report gname;
      wait;
    end process;
  end generate;

  process
  begin
    wait for 2 ns;
    report top_name;
    wait;
  end process;
end architecture;
