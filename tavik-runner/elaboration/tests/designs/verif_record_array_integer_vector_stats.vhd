entity tb is
end entity;

architecture sim of tb is
  type channel_t is record
    name    : string(1 to 4);
    samples : integer_vector(0 to 7);
    limits  : integer_vector(1 to 2);
    enabled : boolean;
  end record;
  type channel_array_t is array (natural range <>) of channel_t;

  function mean(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s / v'length;
  end function;

  function vimage(v : integer_vector) return string is
  begin
    if v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return integer'image(v(v'left)) & "," & vimage(v(v'left + 1 to v'right));
  end function;

  function peak(v : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      m := maximum(m, v(i));
    end loop;
    return m;
  end function;

  signal chans : channel_array_t(0 to 2) := (
    0 => (name => "temp", samples => (20, 21, 22, 23, 24, 25, 26, 27), limits => (15, 30), enabled => true),
    1 => (name => "volt", samples => (others => 33), limits => (30, 36), enabled => true),
    2 => (name => "curr", samples => (1, -2, 3, -4, 5, -6, 7, -8), limits => (-5, 5), enabled => false));
  signal alarms : integer_vector(0 to 2) := (others => 0);
begin
  checker : process (chans)
    variable v : integer_vector(0 to 2);
  begin
    for c in chans'range loop
      v(c) := 0;
      if chans(c).enabled then
        for i in chans(c).samples'range loop
          if chans(c).samples(i) < chans(c).limits(1) or chans(c).samples(i) > chans(c).limits(2) then
            v(c) := v(c) + 1;
          end if;
        end loop;
      end if;
    end loop;
    alarms <= v;
  end process;

  process
    variable ch : channel_t;
  begin
    wait for 1 ns;
    for c in chans'range loop
      report chans(c).name & " mean " & integer'image(mean(chans(c).samples)) & " peak "
        & integer'image(peak(chans(c).samples)) & " alarms " & integer'image(alarms(c));
    end loop;
    chans(0).samples(7) <= 40;
    chans(1).limits <= (34, 36);
    chans(2).enabled <= true;
    wait for 1 ns;
    report "alarms " & vimage(alarms);
    ch := chans(2);
    ch.samples := ch.samples(4 to 7) & ch.samples(0 to 3);
    ch.name := "cur2";
    chans(2) <= ch;
    chans(0 to 1) <= chans(1 to 2);
    wait for 1 ns;
    for c in chans'range loop
      report integer'image(c) & " " & chans(c).name & " " & vimage(chans(c).samples) & " limits " & vimage(chans(c).limits);
    end loop;
    report "alarms " & vimage(alarms) & " sum " & integer'image(alarms(0) + alarms(1) + alarms(2));
    assert alarms = (8, 3, 3) report "alarm pattern " & vimage(alarms) severity error;
    wait;
  end process;
end architecture;
