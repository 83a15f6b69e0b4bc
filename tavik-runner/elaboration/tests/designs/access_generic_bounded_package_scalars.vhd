-- Access types of a package instance and of an entity whose designated scalar subtypes (an integer and an
-- enumeration subtype) take their bounds from generics: an allocator inside a package function, designated
-- objects as out actuals, and the check of the value copied back.
package gp is
  generic (n : positive);
  subtype idx_t is integer range 1 to n;
  type idx_ptr is access idx_t;
  impure function make(x : integer) return idx_ptr;
  procedure set(variable x : out integer; v : integer);
end package;
package body gp is
  impure function make(x : integer) return idx_ptr is
    variable p : idx_ptr := new idx_t;
  begin
    p.all := x;
    return p;
  end function;
  procedure set(variable x : out integer; v : integer) is
  begin
    x := v;
  end procedure;
end package body;

package g4 is new work.gp generic map (n => 4);

entity states is
  generic (g : natural := 2);
end entity;
architecture a of states is
  type st is (s0, s1, s2, s3);
  subtype low_st is st range s0 to st'val(g);
  type st_ptr is access low_st;
begin
  process
    variable p : st_ptr := new low_st'(s1);
  begin
    p.all := st'succ(p.all);
    report "state " & st'image(p.all);
    wait;
  end process;
end architecture;

use work.g4.all;
entity tb is
end entity;
architecture a of tb is
begin
  u : entity work.states generic map (g => 2);
  process
    variable p : idx_ptr := make(3);
    variable q : idx_ptr := new idx_t;
  begin
    wait for 1 ns;
    report integer'image(p.all) & " " & integer'image(q.all) & " " & integer'image(p.all * 2);
    set(q.all, 4);
    report integer'image(q.all);
    set(q.all, 5);
    report "not reached";
    wait;
  end process;
end architecture;
