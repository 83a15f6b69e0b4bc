-- Names printed from nested for, if and case generates with labelled alternatives.
entity leaf is
  generic (kind : natural);
end entity;

architecture rtl of leaf is
  signal level : bit;
begin
  tell : process
    variable count : natural := kind;
  begin
    report "leaf " & integer'image(kind) & " " & level'path_name;
    report "leaf " & integer'image(kind) & " " & level'instance_name;
    report "leaf " & integer'image(kind) & " " & count'path_name & " " & tell'path_name;
    report "leaf " & integer'image(kind) & " " & leaf'path_name & " " & rtl'instance_name;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
begin
  rows : for r in 0 to 1 generate
    constant row_tag : string := "r" & integer'image(r);
  begin
    pick : if odd : (r mod 2 = 1) generate
      signal odd_s : bit;
    begin
      cell : entity work.leaf generic map (kind => 10 + r);
      p : process
      begin
        report "odd " & odd_s'path_name & " " & row_tag'path_name;
        report "odd " & odd_s'instance_name & " " & p'instance_name;
        wait;
      end process;
    elsif even : (r = 0) generate
      signal even_s : bit;
    begin
      p : process
      begin
        report "even " & even_s'path_name & " " & even_s'instance_name;
        report "even label " & pick'simple_name & " " & rows'path_name;
        wait;
      end process;
    end generate pick;

    sel : case r generate
      when zero : 0 =>
        deep : for c in 2 downto 1 generate
          cell : entity work.leaf generic map (kind => 100 * c);
        end generate;
      when others =>
        p : process
        begin
          report "case others " & p'path_name & " " & sel'instance_name;
          wait;
        end process;
    end generate;
  end generate;

  plain : if true generate
    signal s : bit;
  begin
    assert false report "plain " & s'path_name & " " & s'instance_name severity note;
  end generate;
end architecture;
