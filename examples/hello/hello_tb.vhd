-- A test bench that reports over simulated time and ends with std.env.finish.
entity hello_tb is
end entity hello_tb;

architecture sim of hello_tb is
begin
  process is
  begin
    for i in 1 to 3 loop
      report "step";
      wait for 10 ns;
    end loop;
    report "done";
    std.env.finish;
  end process;
end architecture sim;
