entity chk is
  generic (limit : natural := 3);
  port (d : in integer; clk : in bit);
  procedure note_it(constant s : string) is
  begin
    report "chk: " & s;
  end procedure;
begin
  assert d <= limit report "d above limit: " & integer'image(d) severity warning;
  mon : process (clk)
  begin
    if clk = '1' then note_it("edge d=" & integer'image(d)); end if;
  end process;
  note_it("static call");
end entity;
architecture e of chk is
begin
end architecture;

entity tb is end;
architecture a of tb is
  signal clk : bit := '0';
  signal d : integer := 0;
  function "and"(l : integer; r : boolean) return integer is
  begin
    if r then return l; else return 0; end if;
  end;
  alias gate is "and" [integer, boolean return integer];
begin
  u : entity work.chk generic map (limit => 2) port map (d => d, clk => clk);
  blk : block
    generic (step : integer);
    generic map (step => 2);
    port (o : out integer; ck : in bit);
    port map (o => d, ck => clk);
    signal acc : integer := 0;
  begin
    process (ck)
    begin
      if ck = '1' then
        acc <= acc + step;
        o <= gate(acc + step, acc < 4);
      end if;
    end process;
  end block;
  process begin
    for i in 1 to 4 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end loop;
    report "d=" & integer'image(d) & " " & integer'image(7 and true) & integer'image(7 and false);
    wait;
  end process;
end;
