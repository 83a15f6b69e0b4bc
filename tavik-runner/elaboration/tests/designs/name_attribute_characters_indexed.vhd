-- Characters of 'SIMPLE_NAME, 'PATH_NAME and 'INSTANCE_NAME picked by an index, in a process, in a
-- function and inside generated instances; an index past the end of the name is an error.
entity leaf is
  generic (k : natural);
end entity;

architecture rtl of leaf is
  signal s : bit;

  function initial(name : string) return character is
  begin
    return name(name'left);
  end function;
begin
  process
    variable c : character;
    variable n : natural := 0;
  begin
    wait for k * 1 ns;
    c := s'path_name(2);
    report "leaf " & integer'image(k) & ": path " & s'path_name & " second " & c & " last "
      & s'path_name(s'path_name'length) & " instance char 8 " & s'instance_name(8);
    for i in 1 to s'simple_name'length loop
      if s'simple_name(i) = 's' then
        n := n + 1;
      end if;
    end loop;
    report "initial " & initial(rtl'simple_name) & ", s count " & integer'image(n);
    if k = 2 then
      report "past the end " & rtl'simple_name(k + 2);
    end if;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  g : for i in 1 to 2 generate
    u : entity work.leaf generic map (k => i);
  end generate;
end architecture;
