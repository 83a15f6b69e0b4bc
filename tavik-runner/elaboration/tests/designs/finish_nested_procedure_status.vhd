entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal count : natural := 0;

  impure function stamp (msg : string) return string is
  begin
    return msg & " at " & time'image(now);
  end function;

  procedure check_done (constant c : natural) is
    procedure inner (constant k : natural) is
    begin
      if k = 4 then
        report stamp("finishing");
        std.env.finish(2);
      end if;
    end procedure;
  begin
    inner(c);
  end procedure;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 1;
    end if;
  end process;

  checker : process
  begin
    wait until count'event;
    report stamp("count " & integer'image(count));
    check_done(count);
  end process;

  late : postponed process (count)
  begin
    report stamp("postponed count " & integer'image(count));
  end process;
end architecture sim;
