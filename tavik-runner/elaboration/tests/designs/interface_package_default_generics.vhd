-- Interface packages whose generic map is `default`: actuals that keep the defaults, written or not.
package g is
  generic (n : integer := 4; m : integer := 2);
  function width return integer;
end package;
package body g is
  function width return integer is begin return n * 10 + m; end function;
end package body;
package gd is new work.g;
package ge is new work.g generic map (n => 4, m => 1 + 1);
package outer is
  generic (package inner is new work.g generic map (default));
  function twice return integer;
end package;
package body outer is
  function twice return integer is begin return 2 * inner.width; end function;
end package body;
package oi is new work.outer generic map (inner => work.ge);
entity user is
  generic (package q is new work.g generic map (default));
end entity;
architecture a of user is
begin
  process begin
    report "width " & integer'image(q.width) & " twice " & integer'image(work.oi.twice);
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
begin
  u1 : entity work.user generic map (q => work.gd);
  u2 : entity work.user generic map (q => work.ge);
end;
