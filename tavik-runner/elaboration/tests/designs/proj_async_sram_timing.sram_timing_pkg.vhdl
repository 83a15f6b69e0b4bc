package sram_timing_pkg is
  -- The timing of an asynchronous SRAM: read access and output hold, output enable and float, write
  -- pulse width, data setup and hold at the end of the pulse, address setup to the end of the pulse.
  type sram_timing_t is record
    t_aa  : time;
    t_oh  : time;
    t_oe  : time;
    t_hz  : time;
    t_wp  : time;
    t_ds  : time;
    t_dh  : time;
    t_aw  : time;
  end record;

  constant SRAM_10NS : sram_timing_t := (t_aa => 10 ns, t_oh => 3 ns, t_oe => 5 ns, t_hz => 4 ns,
                                         t_wp => 8 ns, t_ds => 6 ns, t_dh => 0 ns, t_aw => 8 ns);
  constant SRAM_25NS : sram_timing_t := (t_aa => 25 ns, t_oh => 5 ns, t_oe => 12 ns, t_hz => 8 ns,
                                         t_wp => 15 ns, t_ds => 12 ns, t_dh => 2 ns, t_aw => 20 ns);

  function image(t : sram_timing_t) return string;
end package;

package body sram_timing_pkg is
  function image(t : sram_timing_t) return string is
  begin
    return "tAA " & time'image(t.t_aa) & ", tWP " & time'image(t.t_wp) & ", tDS " & time'image(t.t_ds)
      & ", tDH " & time'image(t.t_dh);
  end function;
end package body;
