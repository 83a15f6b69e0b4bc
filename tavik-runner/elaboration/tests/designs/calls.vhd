entity tb is
end entity tb;

architecture sim of tb is
  function yes return boolean is
  begin
    return true;
  end function;

  function pick(a : boolean; b : boolean := false) return boolean is
  begin
    if a then
      return b;
    end if;
    return true;
  end function;

  procedure copy(x : out boolean; y : inout boolean) is
  begin
    x := y;
    y := false;
  end procedure;
begin
  process
    variable f : boolean := false;
    variable g : boolean := true;
  begin
    if yes then
      report "yes";
    end if;
    if pick(b => true, a => true) then
      report "named";
    end if;
    copy(f, g);
    if f then
      report "f copied";
    end if;
    if g then
      report "g kept";
    end if;
    for i in 1 to 3 loop
      report "loop";
    end loop;
    wait;
  end process;
end architecture sim;
