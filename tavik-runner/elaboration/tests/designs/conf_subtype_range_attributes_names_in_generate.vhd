entity tb is
end entity tb;

architecture sim of tb is
  subtype s1 is integer range 3 to 9;
  subtype s2 is integer range s1'high downto s1'low;
  type nums is array (natural range <>) of integer;
  constant c : nums(10 downto 4) := (others => 0);
  subtype s3 is natural range c'range;
  subtype s4 is natural range c'reverse_range;
  type hexdig is ('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  type hexcount is array (hexdig range <>) of natural;
begin
  process
    variable h : hexcount('8' to 'B') := (others => 0);
    variable text : string(1 to 4);
    variable k : positive := 1;
  begin
    report "s2 " & integer'image(s2'left) & " downto " & integer'image(s2'right) & " asc "
      & boolean'image(s2'ascending) & " s3 " & integer'image(s3'left) & " " & boolean'image(s3'ascending) & " s4 "
      & integer'image(s4'left) & " " & boolean'image(s4'ascending) & " len " & integer'image(s2'high - s2'low + 1);
    for d in h'range loop
      h(d) := hexdig'pos(d);
      text(k) := hexdig'image(d)(2);
      k := k + 1;
    end loop;
    report "hex " & text & " " & integer'image(h('A')) & " " & hexdig'image(h'left) & " " & hexdig'image(hexdig'value("'C'"));
    wait;
  end process;
  lanes : for i in 0 to 1 generate
    function tag (n : natural) return string is
    begin
      return tag'path_name & " " & integer'image(n);
    end function tag;
  begin
    p : process
      procedure say is
      begin
        report "lane " & tag(i) & " | " & say'instance_name;
      end procedure say;
    begin
      wait for (i + 1) * 1 ns;
      say;
      wait;
    end process p;
  end generate lanes;
end architecture sim;
