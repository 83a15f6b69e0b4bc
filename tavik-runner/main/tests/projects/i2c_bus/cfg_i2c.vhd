library periph;

-- The third slave left off the bus.
configuration tb_i2c_absent of tb_i2c is
  for sim
    for slaves(0 to 1)
      for s : i2c_slave
        use entity periph.i2c_slave(behav);
      end for;
    end for;
    for slaves(2)
      for s : i2c_slave
        use entity periph.i2c_slave(absent) generic map (ADDRESS => ADDRESS, RESET_VALUE => 99);
      end for;
    end for;
  end for;
end configuration tb_i2c_absent;
