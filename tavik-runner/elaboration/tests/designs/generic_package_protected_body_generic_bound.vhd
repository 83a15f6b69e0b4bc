-- A protected type of a package instance declared in an architecture, whose body sizes an array by a
-- constant generic, used through a generic package by another design entity: objects of the protected type
-- created there read the generic where the instance holds it, also in each instance of an entity declaring
-- the package instance.
package gp is
  generic (n : positive; function dflt return integer);
  type box_t is protected
    procedure put(x : integer);
    impure function get return integer;
    impure function size return natural;
  end protected;
end package;

package body gp is
  type box_t is protected body
    type arr_t is array (1 to n) of integer;
    variable items : arr_t := (others => dflt);
    variable count : natural := 0;
    procedure put(x : integer) is
    begin
      count := count + 1;
      items(count) := x;
    end procedure;
    impure function get return integer is
    begin
      if count = 0 then return items(items'right); end if;
      return items(count);
    end function;
    impure function size return natural is begin return items'length; end function;
  end protected body;
end package body;

entity chk is
  generic (package d is new work.gp generic map (<>));
end entity;

architecture a of chk is
begin
  process
    variable b : d.box_t;
  begin
    report "empty " & integer'image(b.get) & " size " & integer'image(b.size);
    b.put(5);
    b.put(6);
    report "got " & integer'image(b.get);
    wait;
  end process;
end architecture;

-- Each instance of this entity holds its own instance of the generic package.
entity mid is
  generic (k : positive);
end entity;

architecture a of mid is
  function seven return integer is begin return 7; end function;
  package p is new work.gp generic map (n => k, dflt => seven);
begin
  c : entity work.chk generic map (d => p);
end architecture;

entity tb is
end entity;

architecture sim of tb is
  function nine return integer is begin return 9; end function;
  package p is new work.gp generic map (n => 3, dflt => nine);
  package p2 is new work.gp generic map (n => 2, dflt => nine);
begin
  c : entity work.chk generic map (d => p);
  c2 : entity work.chk generic map (d => p2);
  m1 : entity work.mid generic map (k => 4);
  m2 : entity work.mid generic map (k => 2);
  process
    variable b : p.box_t;
  begin
    report "local size " & integer'image(b.size);
    wait;
  end process;
end architecture;
