-- Methods of a protected shared variable of package instances declared in an architecture, called by the
-- entity instances given those instances as their generic package: each call reaches the object that the
-- declaring architecture holds, shared by every entity instance given the same package instance.
package cnt_pkg is
  generic (start : integer);
  type counter_t is protected
    procedure bump;
    impure function value return integer;
  end protected;
  shared variable c : counter_t;
end package;
package body cnt_pkg is
  type counter_t is protected body
    variable n : integer := start;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function value return integer is
    begin
      return n;
    end function;
  end protected body;
end package body;
entity user is
  generic (package p is new work.cnt_pkg generic map (<>));
end entity;
architecture a of user is
begin
  process
  begin
    p.c.bump;
    report "value " & integer'image(p.c.value);
    wait;
  end process;
end architecture;
entity tb is
end entity;
architecture sim of tb is
  package k is new work.cnt_pkg generic map (start => 1);
  package k2 is new work.cnt_pkg generic map (start => 2);
begin
  u1 : entity work.user generic map (p => k);
  u2 : entity work.user generic map (p => k);
  u3 : entity work.user generic map (p => k2);
  process
  begin
    wait for 1 ns;
    report "k " & integer'image(k.c.value) & " k2 " & integer'image(k2.c.value);
    wait;
  end process;
end architecture;
