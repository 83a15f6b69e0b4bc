use std.env.all;
entity tb is
  generic (g : integer := 3);
end;
architecture a of tb is
  function guard(x : integer) return integer is
  begin
    if x > 2 then
      report "stopping at elaboration with " & integer'image(x);
      finish(x);
    end if;
    return x;
  end;
  constant c : integer := guard(g);
begin
  process begin
    report "c=" & integer'image(c);
    wait;
  end process;
end;
