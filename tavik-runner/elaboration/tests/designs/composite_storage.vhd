entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;

  impure function next_value return integer is
  begin
    report "next_value called";
    return 7;
  end function;

  -- Each level keeps a 16000-byte array of its own across the recursive call.
  function deep(level : natural) return integer is
    variable big : int_array(1 to 2000) := (others => level);
    variable below : integer := 0;
  begin
    if level > 0 then
      below := deep(level - 1);
    end if;
    return big(1) + big(2000) + below;
  end function;

  function tail(s : string) return string is
  begin
    return s(s'left + 1 to s'right);
  end function;
begin
  process
    variable filled : int_array(1 to 3) := (others => next_value);
    variable text : string(1 to 4);
  begin
    report "filled " & integer'image(filled(1) + filled(2) + filled(3));
    report "deep " & integer'image(deep(40));
    text := tail("xabcd");
    report "tail " & text & " " & tail(tail("1234"));
    wait;
  end process;
end architecture sim;
