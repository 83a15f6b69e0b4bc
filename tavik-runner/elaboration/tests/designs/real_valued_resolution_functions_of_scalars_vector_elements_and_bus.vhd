-- Resolution functions of floating-point signals: an average of a scalar, a minimum per element of a real
-- vector and a sum of a record with a real field; a bus whose drivers all disconnect resolves the empty
-- array.
entity tb is end;
architecture a of tb is
  type real_vec is array (natural range <>) of real;
  function average(v : real_vec) return real is
    variable s : real := 0.0;
  begin
    if v'length = 0 then return -1.0; end if;
    for i in v'range loop s := s + v(i); end loop;
    return s / real(v'length);
  end;
  function lowest(v : real_vec) return real is
    variable r : real := real'high;
  begin
    for i in v'range loop if v(i) < r then r := v(i); end if; end loop;
    return r;
  end;
  subtype avg_real is average real;
  type sample_t is record
    gain : real;
    taps : natural;
  end record;
  type sample_vec is array (natural range <>) of sample_t;
  function total(v : sample_vec) return sample_t is
    variable r : sample_t := (0.0, 0);
  begin
    for i in v'range loop r := (r.gain + v(i).gain, r.taps + v(i).taps); end loop;
    return r;
  end;
  signal level : avg_real := 0.0;
  signal floors : (lowest) real_vec(0 to 1) := (others => 0.0);
  signal mix : total sample_t := (0.0, 0);
  signal probe : avg_real bus := 9.0;
  signal en : boolean := false;
begin
  g: for k in 1 to 4 generate
    level <= real(k) * 1.5, real(k) after k * 1 ns;
    floors <= (real(k), -real(k) * 0.25);
    mix <= (0.5 * real(k), k);
  end generate;
  b: block (en) begin
    probe <= guarded 2.0;
  end block;
  process begin
    probe <= 4.0;
    wait for 0 ns;
    report "level=" & real'image(level) & " floors=" & real'image(floors(0)) & "," & real'image(floors(1))
      & " mix=" & real'image(mix.gain) & "/" & integer'image(mix.taps) & " probe=" & real'image(probe);
    wait for 4 ns;
    report "level=" & real'image(level) & " last=" & real'image(level'last_value);
    en <= true;
    wait for 1 ns;
    report "probe=" & real'image(probe);
    probe <= null;
    en <= false;
    wait for 1 ns;
    report "probe=" & real'image(probe);
    wait;
  end process;
end;
