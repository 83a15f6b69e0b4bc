-- The instance part of reports names the innermost block, generate iteration or instance around the
-- statement: processes, concurrent assertions and subprograms called from them, in nested blocks.
entity leaf is
  generic (n : natural);
end entity;
architecture a of leaf is
begin
  inner : block
  begin
    assert false report "leaf block " & integer'image(n) severity note;
  end block;
end architecture;

entity tb is end entity;
architecture sim of tb is
  procedure say(text : string) is
  begin
    report text & " from " & say'path_name;
  end procedure;
  signal tick : bit;
begin
  outer : block
    signal local : bit := '1';
  begin
    p : process
    begin
      report "outer process " & p'path_name & " " & local'path_name;
      say("outer");
      wait;
    end process;
    assert local = '0' report "outer concurrent assertion" severity note;
    nested : block (tick = '0')
    begin
      process begin say("nested"); wait; end process;
      tick <= guarded '1' after 1 ns;
    end block;
    g : for i in 1 to 2 generate
      gb : block
      begin
        process begin report "generate block " & integer'image(i); wait; end process;
      end block;
      u : entity work.leaf generic map (i);
    end generate;
  end block;
  c : if true generate
    cb : block begin
      process begin report "if generate block"; wait; end process;
    end block;
  end generate;
  process begin report "top"; wait; end process;
end architecture;
