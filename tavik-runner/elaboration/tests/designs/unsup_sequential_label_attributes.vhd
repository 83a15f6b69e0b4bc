-- User attributes and 'SIMPLE_NAME of the labels of sequential statements, which name no value.
entity tb is end;
architecture a of tb is
  attribute note_of : string;
  attribute weight : integer;
  signal s : integer := 0;
begin
  p : process
    attribute note_of of chk : label is "checker";
    attribute weight of w1 : label is 3;
    attribute weight of sel : label is 7;
  begin
    w1 : wait for 1 ns;
    chk : if s = 0 then
      s <= 1;
    end if chk;
    sel : case s is
      when 0 => report "zero";
      when others => null;
    end case sel;
    report chk'note_of & " " & integer'image(w1'weight + sel'weight) & " " & chk'simple_name & " " &
           sel'simple_name;
    wait;
  end process;
end;
