package pk is
  signal pv : integer := 0;
  alias pv_stable is pv'stable(2 ns);
end package;
use work.pk.all;
entity tb is end;
architecture a of tb is
begin
  pv <= 1 after 3 ns, 2 after 4 ns;
  pk_watch : process
  begin
    wait on pv_stable;
    report "pv_stable=" & boolean'image(pv_stable) & " at " & time'image(now);
    wait on pv_stable;
    report "pv_stable=" & boolean'image(pv_stable) & " at " & time'image(now);
    wait;
  end process;
end;
