-- Protected statistics nested in a protected per-channel monitor, with real arithmetic and record results.
entity tb is
end entity tb;

architecture sim of tb is
  type summary is record
    count : natural;
    low, high, mean : real;
  end record;

  type stats is protected
    procedure add (x : real);
    impure function get return summary;
  end protected stats;

  type stats is protected body
    variable n : natural := 0;
    variable lo : real := real'high;
    variable hi : real := real'low;
    variable sum : real := 0.0;
    procedure add (x : real) is
    begin
      n := n + 1;
      sum := sum + x;
      if x < lo then lo := x; end if;
      if x > hi then hi := x; end if;
    end procedure;
    impure function get return summary is
    begin
      if n = 0 then
        return (0, 0.0, 0.0, 0.0);
      end if;
      return (n, lo, hi, sum / real(n));
    end function;
  end protected body stats;

  type monitor is protected
    procedure sample (channel : natural; x : real);
    impure function report_text (channel : natural) return string;
  end protected monitor;

  type monitor is protected body
    variable ch0, ch1 : stats;
    variable rejected : natural := 0;
    procedure sample (channel : natural; x : real) is
    begin
      case channel is
        when 0 => ch0.add(x);
        when 1 => ch1.add(x);
        when others => rejected := rejected + 1;
      end case;
    end procedure;
    impure function report_text (channel : natural) return string is
      variable s : summary;
    begin
      if channel = 0 then
        s := ch0.get;
      elsif channel = 1 then
        s := ch1.get;
      else
        return "rejected " & integer'image(rejected);
      end if;
      return "ch" & integer'image(channel) & ": n=" & integer'image(s.count) & " low=" & real'image(s.low)
        & " high=" & real'image(s.high) & " mean=" & real'image(s.mean);
    end function;
  end protected body monitor;

  shared variable mon : monitor;
begin
  gen : for c in 0 to 2 generate
    process
    begin
      for i in 1 to 4 loop
        mon.sample(c, real(i * (c + 1)) * 0.5 - 1.0);
        wait for 1 ns;
      end loop;
      wait;
    end process;
  end generate;

  process
  begin
    wait for 10 ns;
    for c in 0 to 2 loop
      report mon.report_text(c);
    end loop;
    wait;
  end process;
end architecture sim;
