use std.env.all;
entity tb is end;
architecture a of tb is
  signal n : integer := 0;
  impure function checked(x : integer) return integer is
  begin
    if x > 3 then
      report "limit passed at " & time'image(now) severity warning;
      stop(x);
    end if;
    return x * 10;
  end;
  signal m : integer;
begin
  m <= checked(n);
  n <= n + 1 after 1 ns;
  process (m) begin
    report "m=" & integer'image(m);
  end process;
end;
