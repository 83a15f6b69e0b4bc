-- A test bench that counts its failed checks and hands the count to STOP: a count past 255 cannot be an
-- exit status, so the run ends with status 1 rather than with the count modulo 256.
entity tb is
end entity;

architecture bench of tb is
  signal sample : natural := 0;
begin
  source : process
  begin
    for i in 1 to 400 loop
      sample <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  checker : process
    variable failures : natural := 0;
  begin
    wait on sample;
    if sample mod 4 /= 0 then
      failures := failures + 1;
    end if;
    if sample = 400 then
      report "checks done with " & integer'image(failures) & " failures";
      std.env.stop(failures);
    end if;
  end process;
end architecture;
