-- Top-level generics set on the command line, with constants and a generate computed from them.
entity tb is
  generic (
    w : positive := 4;
    name : string := "none";
    verbose : boolean := false;
    level : severity_level := note;
    ratio : real := 1.0);
end;

architecture a of tb is
  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end;
  constant banner : string := repeat(name & ".", w / 2);
  constant scaled : real := ratio * real(w);
begin
  process begin
    report banner & " " & integer'image(banner'length) & " " & boolean'image(verbose) & " " &
           severity_level'image(level) & " " & real'image(scaled);
    wait;
  end process;
  g : for i in 1 to w generate
    v : if verbose generate
      p : process begin
        wait for i * 1 ns;
        report "bit " & integer'image(i);
        wait;
      end process;
    end generate;
  end generate;
end;
