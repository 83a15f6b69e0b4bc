-- Package instances that declare signals, declared in an architecture and given to generic packages of
-- entities: each instance reads, waits on and drives the signals of its own actual, in a block of its own
-- too, passes the package on to an inner instance through its own generic and through a component, and
-- calls a function of the package that reads them where the package lives; a package instance of a
-- block and a signal of one as the actual of ports and in a sensitivity list.
package gp is
  generic (n : integer);
  signal flag : bit := '0';
  signal count : integer := n;
  impure function level return integer;
end package;
package body gp is
  impure function level return integer is
  begin
    return count * 10;
  end function;
end package body;

entity leaf is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of leaf is
begin
  process
  begin
    wait on p.flag;
    report "leaf of " & integer'image(p.n) & ": flag " & bit'image(p.flag) & " stable "
      & boolean'image(p.flag'stable) & " count " & integer'image(p.count);
    wait;
  end process;
end architecture;

entity sink is
  port (x : in integer; y : out bit);
end entity;
architecture a of sink is
begin
  y <= '1' when x > 10 else '0';
end architecture;

entity port_user is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of port_user is
begin
  p.count <= p.n * 4 after 1 ns;
  s : entity work.sink port map (x => p.count, y => p.flag);
  process (p.flag)
  begin
    report "port user of " & integer'image(p.n) & ": flag " & bit'image(p.flag) & " count "
      & integer'image(p.count);
  end process;
end architecture;

entity user is
  generic (package p is new work.gp generic map (<>); at : time);
end entity;
architecture a of user is
  component leaf_c is
    generic (package p is new work.gp generic map (<>));
  end component;
  for all : leaf_c use entity work.leaf;
begin
  driver : process
  begin
    wait for at;
    p.flag <= '1';
    wait;
  end process;
  watch : block
  begin
    process
    begin
      wait on p.count;
      report "user of " & integer'image(p.n) & ": count " & integer'image(p.count) & " level "
        & integer'image(p.level);
      wait;
    end process;
  end block;
  inner : entity work.leaf generic map (p => p);
  through_component : leaf_c generic map (p => p);
end architecture;

entity tb is
end entity;
architecture a of tb is
  package p_a is new work.gp generic map (n => 3);
  package p_b is new work.gp generic map (n => 5);
begin
  u1 : entity work.user generic map (p => p_a, at => 1 ns);
  u2 : entity work.user generic map (p => p_b, at => 2 ns);
  b : block
    package p_c is new work.gp generic map (n => 4);
  begin
    u3 : entity work.port_user generic map (p => p_c);
  end block;
  process
  begin
    wait for 3 ns;
    p_b.count <= 50;
    p_a.count <= 30;
    wait for 1 ns;
    report "tb: a " & bit'image(p_a.flag) & " " & integer'image(p_a.count) & ", b " & bit'image(p_b.flag)
      & " " & integer'image(p_b.count);
    wait;
  end process;
end architecture;
