-- A shared bus of guarded signals (kind bus and register) driven from guarded blocks whose guards
-- come from select lines, with disconnection specifications giving each driver a release delay, and a
-- monitor showing the resolved value when one, two or no blocks drive.
entity tb is
end entity;

architecture bench of tb is
  type bit_count is array (natural range <>) of bit;
  function wired_or(v : bit_count) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;
  function count_drivers(v : bit_count) return integer is
  begin
    return v'length;
  end function;
  subtype wor_bit is wired_or bit;
  type int_list is array (natural range <>) of integer;
  function max_of(v : int_list) return integer is
    variable m : integer := -1;
  begin
    for i in v'range loop
      if v(i) > m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;
  subtype max_int is max_of integer;

  signal sel_a, sel_b : boolean := false;
  signal line : wor_bit bus;
  signal level : max_int register := 0;
  signal va, vb : bit := '0';
  disconnect line : wor_bit after 3 ns;
  disconnect level : max_int after 1 ns;
begin
  blk_a : block (sel_a) is
  begin
    line <= guarded va after 1 ns;
    level <= guarded 5 after 1 ns;
  end block;

  blk_b : block (sel_b) is
    -- Names the signals of the type declared in this block: none, so line keeps its 3 ns.
    disconnect all : wor_bit after 0 ns;
  begin
    line <= guarded vb;
    level <= guarded 9;
  end block;

  monitor : process(line, level)
  begin
    report "line " & bit'image(line) & " level " & integer'image(level) & " at " & time'image(now);
  end process;

  stim : process
  begin
    va <= '1';
    sel_a <= true after 10 ns, false after 30 ns;
    wait for 20 ns;
    sel_b <= true;
    vb <= '0';
    wait for 5 ns;
    vb <= '1';
    wait for 20 ns;
    sel_b <= false;
    wait for 10 ns;
    report "end, line " & bit'image(line) & " level " & integer'image(level);
    wait;
  end process;
end architecture;
