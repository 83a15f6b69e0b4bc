-- An entity with two generic packages: one given by its own generic map from the entity's earlier generic,
-- the other by `<>`, which each instance gives an actual; the first maps a generic of the second.
package scale_pkg is
  generic (FACTOR : integer);
  function scale(x : integer) return integer;
end package;

package body scale_pkg is
  function scale(x : integer) return integer is
  begin
    return x * FACTOR;
  end function;
end package body;

package limits is
  generic (LOW, HIGH : integer);
  constant SPAN : integer := HIGH - LOW;
  function clip(x : integer) return integer;
end package;

package body limits is
  function clip(x : integer) return integer is
  begin
    if x < LOW then
      return LOW;
    elsif x > HIGH then
      return HIGH;
    end if;
    return x;
  end function;
end package body;

package small is new work.limits generic map (LOW => 0, HIGH => 10);
package large is new work.limits generic map (LOW => -100, HIGH => 100);

entity unit is
  generic (K : integer;
           package lim is new work.limits generic map (<>);
           package sc is new work.scale_pkg generic map (FACTOR => K + lim.SPAN));
  port (x : in integer; y : out integer);
end entity;

architecture a of unit is
begin
  process (x)
  begin
    y <= lim.clip(sc.scale(x));
    report "K " & integer'image(K) & " span " & integer'image(lim.SPAN) & " factor "
      & integer'image(sc.scale(1)) & " x " & integer'image(x) & " scaled " & integer'image(sc.scale(x));
  end process;
end architecture;

entity tb is end entity;

architecture t of tb is
  signal x, ys, yl : integer := 0;
begin
  us : entity work.unit generic map (K => 1, lim => work.small) port map (x, ys);
  ul : entity work.unit generic map (K => -198, lim => work.large) port map (x, yl);

  process
  begin
    x <= 3;
    wait for 1 ns;
    report "ys " & integer'image(ys) & " yl " & integer'image(yl);
    x <= -60;
    wait for 1 ns;
    report "ys " & integer'image(ys) & " yl " & integer'image(yl);
    wait;
  end process;
end architecture;
