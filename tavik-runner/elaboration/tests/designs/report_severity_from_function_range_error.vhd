entity tb is end;
architecture a of tb is
  type arr is array (0 to 2) of integer;
  function lvl(n : integer) return severity_level is
  begin
    return severity_level'val(n);
  end;
begin
  process
    variable v : arr := (1, 2, 3);
    variable k : integer := 2;
  begin
    report "v(k)=" & integer'image(v(k)) severity lvl(k - 1);
    k := k + 3;
    wait for 1 ns;
    report "sev" severity lvl(k);
    report "unreached";
    wait;
  end process;
end;
