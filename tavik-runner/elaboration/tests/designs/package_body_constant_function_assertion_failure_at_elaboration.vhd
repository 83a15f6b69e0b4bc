package cfg is
  function init(n : integer) return integer;
  constant width : integer;
  signal shared_s : integer;
end;
package body cfg is
  function init(n : integer) return integer is
  begin
    report "cfg.init(" & integer'image(n) & ") from " & init'path_name;
    assert n < 8 report "width too large" severity failure;
    return n;
  end;
  constant width : integer := init(9);
end;
use work.cfg.all;
entity tb is end;
architecture a of tb is
begin
  process begin
    report "width=" & integer'image(width) & " s=" & integer'image(shared_s);
    shared_s <= width;
    wait for 1 ns;
    report "s=" & integer'image(shared_s) & " " & shared_s'path_name;
    wait;
  end process;
end;
